// The language list of the settings panel: the groups and texts of the saved language at the
// start, switching to another language, its arrows, and texts written in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "game/data/DataFixture.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LanguageText.h"
#include "game/ui/UIManager.h"

namespace {

using ui::LanguageManager;

const std::vector<std::string> Pause{"PAUSED", "PAUSADO", "EN PAUSA", "EN PAUSE", "PAUSE", "IN PAUSA"};
constexpr const char* AsBuilt = "as the scene built it";

// A settings panel with one object per group (the default one shown, as a scene builds them), the
// HUD's six language buttons, the list's scroll bar and arrows, and a text in every language.
class LanguageListTest : public test::DataFixture {
protected:
    static constexpr int Codes = 6;

    void Build(int saved, bool startNow = true) {
        StartScene().valores.language = saved;
        hud = &engine.CreateObject("Canvas").AddComponent<ui::UIManager>();
        for (int code = 0; code < Codes; ++code)
            hud->btLanguage.push_back(&engine.CreateObject("bt" + std::to_string(code)).AddComponent<eng::Button>());
        eng::GameObject& panel = engine.CreateObject("Settings");
        panel.SetActive(false);
        list = &panel.AddComponent<LanguageManager>();
        for (int code = 0; code < Codes; ++code) {
            groups[code] = &engine.CreateObject("group" + std::to_string(code));
            groups[code]->SetActive(code == 0);
            Group(code).push_back(groups[code]);
        }
        list->scrollBar = &engine.CreateObject("scrollBar").AddComponent<eng::Scrollbar>();
        list->btLeftScroll = &engine.CreateObject("btLeft").AddComponent<eng::Button>();
        list->btRightScroll = &engine.CreateObject("btRight").AddComponent<eng::Button>();
        list->valueScroll = 0.01f;
        title = AddText("txTitle", nullptr);
        if (startNow) Start();
    }

    // Every case is a scene of its own.
    void EndScene() {
        for (eng::GameObject* object : engine.roots()) objects.push_back(object);
        for (eng::GameObject* object : objects)
            if (std::ranges::find(holders, object) == holders.end()) engine.DestroyNow(*object);
        objects.clear();
    }

    void Start() {
        list->gameObject().SetActive(true);
        engine.Frame(0.02f);
    }

    eng::Text* AddText(const std::string& name, eng::Transform* parent) {
        eng::GameObject& object = engine.CreateObject(name, parent);
        auto& text = object.AddComponent<eng::Text>();
        text.text = AsBuilt;
        object.AddComponent<ui::LanguageText>().texts = Pause;
        return &text;
    }

    std::vector<eng::Handle<eng::GameObject>>& Group(int code) {
        std::vector<eng::Handle<eng::GameObject>>* all[] = {&list->languages_IN, &list->languages_PT, &list->language_ES,
                                                          &list->language_FR,  &list->language_AL,  &list->language_IT};
        return *all[code];
    }

    // Which groups show, and which buttons are locked, as "0 . . . . ." strings.
    std::string ShownGroups() const {
        std::string shown;
        for (const eng::GameObject* group : groups) shown += group->activeSelf() ? "x" : ".";
        return shown;
    }
    std::string LockedButtons() const {
        std::string locked;
        for (const auto& button : hud->btLanguage) locked += button->interactable ? "." : "x";
        return locked;
    }
    float Position() const { return list->scrollBar->value(); }
    int Saved() { return data::JsonLoad::instance->valores.language; }

    ui::UIManager* hud = nullptr;
    LanguageManager* list = nullptr;
    std::array<eng::GameObject*, Codes> groups{};
    eng::Text* title = nullptr;
    std::vector<eng::GameObject*> objects;
};

// A code above 5 (or below 0) has no group: the scene stays as built rather than losing its texts.
TEST_F(LanguageListTest, StartsInTheSavedLanguage) {
    struct Case {
        int saved;
        const char* shown;
        const char* locked;
        float position;
        std::string text;
    } cases[] = {
        {0, "x.....", "x.....", 0, Pause[0]},   {1, ".x....", ".x....", 0, Pause[1]}, {2, "..x...", "..x...", 0, Pause[2]},
        {3, "...x..", "...x..", 1, Pause[3]},   {4, "....x.", "....x.", 1, Pause[4]}, {5, ".....x", ".....x", 1, Pause[5]},
        {-1, "x.....", "x.....", 0, AsBuilt},   {6, "x.....", "......", 1, AsBuilt},  {40, "x.....", "......", 1, AsBuilt},
    };
    for (const Case& c : cases) {
        Build(c.saved);
        EXPECT_EQ(ShownGroups(), c.shown) << "saved " << c.saved;
        EXPECT_EQ(LockedButtons(), c.locked) << "saved " << c.saved;
        EXPECT_FLOAT_EQ(Position(), c.position) << "saved " << c.saved;
        EXPECT_EQ(title->text, c.text) << "saved " << c.saved;
        EXPECT_EQ(LanguageManager::instance.Get(), list);
        EndScene();
    }
}

// Picking a language hides the group on screen, shows the new one, locks its button and frees the
// one locked before; a code without a group is stored but leaves the screen as it is.
TEST_F(LanguageListTest, SelectingALanguageSwitchesGroupsTextsAndButtons) {
    Build(1);
    list->SelectLanguage(3);
    EXPECT_EQ(Saved(), 3);
    EXPECT_EQ(ShownGroups(), "...x..");
    EXPECT_EQ(LockedButtons(), "...x..");
    EXPECT_EQ(title->text, Pause[3]);

    list->SelectLanguage(6);
    EXPECT_EQ(Saved(), 6);
    EXPECT_EQ(ShownGroups(), "...x..");
    EXPECT_EQ(LockedButtons(), "...x..");
    EXPECT_EQ(title->text, Pause[3]);

    list->SelectLanguage(0);
    EXPECT_EQ(ShownGroups(), "x.....");
    EXPECT_EQ(LockedButtons(), "x.....");
    EXPECT_EQ(title->text, Pause[0]);
}

// A text that was hidden when the language changed shows the new language when it is shown.
TEST_F(LanguageListTest, AHiddenTextShowsTheLanguageChosenMeanwhile) {
    Build(0);
    eng::GameObject& popup = engine.CreateObject("PopUp");
    popup.SetActive(false);
    eng::Text* caption = AddText("txCaption", &popup.transform());
    list->SelectLanguage(4);
    EXPECT_EQ(caption->text, Pause[4]) << "the list reaches hidden texts too";
    data::JsonLoad::instance->valores.language = 2;
    popup.SetActive(true);
    EXPECT_EQ(caption->text, Pause[2]);
}

// Without a HUD (the menu) the list still switches its groups and texts.
TEST_F(LanguageListTest, WorksWithoutTheLevelHud) {
    Build(5, false);
    engine.DestroyNow(hud->gameObject());
    Start();
    EXPECT_EQ(ShownGroups(), ".....x");
    EXPECT_EQ(title->text, Pause[5]);
    list->SelectLanguage(2);
    EXPECT_EQ(ShownGroups(), "..x...");
}

TEST_F(LanguageListTest, TheArrowsAreOnWhereTheListCanMove) {
    struct Case {
        float position;
        bool left, right;
    } cases[] = {{0, false, true}, {0.05f, false, true}, {0.06f, true, true}, {0.5f, true, true},
                 {0.94f, true, true}, {0.95f, true, false}, {1, true, false}};
    Build(0);
    for (const Case& c : cases) {
        list->scrollBar->SetValue(c.position);
        list->DesabledInteractableButton();
        EXPECT_EQ(list->btLeftScroll->enabled(), c.left) << c.position;
        EXPECT_EQ(list->btRightScroll->enabled(), c.right) << c.position;
    }
}

// Held, an arrow moves the list one step a frame, whatever the frame time, until it passes its end.
TEST_F(LanguageListTest, AHeldArrowStepsEachFrameUntilItPassesTheEnd) {
    Build(0);
    list->scrollBar->SetValue(0.97f);
    list->ButtonRightSetScrollbar(true);
    engine.Frame(0.02f);
    EXPECT_NEAR(Position(), 0.98f, 1e-5f);
    EXPECT_FALSE(list->btRightScroll->enabled());
    engine.Frame(0.5f);
    EXPECT_NEAR(Position(), 0.98f, 1e-5f) << "past 0.975 the right arrow adds nothing more";
    list->ButtonRightSetScrollbar(false);

    list->scrollBar->SetValue(0.03f);
    list->ButtonLeftSetScrollbar(true);
    engine.Frame(0.02f);
    EXPECT_NEAR(Position(), 0.02f, 1e-5f);
    EXPECT_FALSE(list->btLeftScroll->enabled());
    engine.Frame(0.02f);
    EXPECT_NEAR(Position(), 0.02f, 1e-5f);
}

TEST(LanguageTextContent, NeedsOneTextPerLanguageOnAText) {
    struct Case {
        const char* components;
        const char* error;
    } cases[] = {
        {R"("Text": {}, "LanguageText": {"texts": ["A", "B", "C", "D", "E"]})", "one text per language"},
        {R"("Text": {}, "LanguageText": {"texts": ["A", "B", "", "D", "E", "F"]})", "empty"},
        {R"("LanguageText": {"texts": ["A", "B", "C", "D", "E", "F"]})", "no Text"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        test::TempDir::WriteFile(dir / "scene.json", std::string(R"({"objects": [{"name": "txTitle", "components": {)") +
                                                         c.components + "}}]}");
        eng::Engine engine;
        try {
            static_cast<void>(eng::SceneLoader::LoadScene(engine, dir.Path(), "scene"));
            ADD_FAILURE() << "loaded " << c.components;
        } catch (const eng::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("txTitle"), std::string::npos) << e.what();
        }
    }
}

} // namespace
