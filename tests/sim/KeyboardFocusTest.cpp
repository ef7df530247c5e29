// Every screen with controls can be used from the keyboard or a controller: the focus visits the
// screen's controls in screen order, and pressing presses the focused one.
#include "SimTest.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/DataDir.h"
#include "engine/ui/Selectable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"
#include "game/board/GameManager.h"
#include "game/board/Settled.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

using Names = std::vector<std::string>;

// The control's object and its parent: "Panel/btResume".
std::string ShortPath(const eng::Selectable& control) {
    const eng::Transform* parent = control.transform().parent();
    return (parent ? parent->gameObject().name() + "/" : std::string()) + control.name();
}

class KeyboardFocus : public ::testing::Test {
protected:
    KeyboardFocus() {
        eng::DataDir::SetOverride(data.path());
        runner.engine().scenes().HoldLoads(true);
    }
    ~KeyboardFocus() override { eng::DataDir::SetOverride(std::nullopt); }

    void Open(const std::string& scene) {
        ASSERT_EQ(runner.LoadScene(scene), std::nullopt);
        Wait(2); // the loading screen goes
    }
    void Tap(const std::string& path) {
        eng::GameObject* control = runner.engine().Find(path);
        ASSERT_NE(control, nullptr) << path;
        ASSERT_TRUE(eng::UiSystem::Get().Tap(*control)) << path;
        runner.RunFrame();
    }
    void Wait(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    void Play(const std::string& script) {
        for (char swipe : script) {
            if (swipe == ' ') continue;
            ASSERT_TRUE(runner.RunUntil(board::Settled, 2000));
            runner.Swipe(*eng::SwipeOfLetter(swipe));
            runner.RunFrames(static_cast<int>(runner.queuedFrames()));
        }
        ASSERT_TRUE(runner.RunUntil(board::Settled, 2000));
    }
    static Names Order() {
        Names names;
        for (const eng::Selectable* control : eng::KeyboardFocus::Order()) names.push_back(ShortPath(*control));
        return names;
    }

    sim::ScratchDir data;
    eng::HeadlessRunner runner{Content()};
};

// Each screen's controls in the order the focus visits them.
TEST_F(KeyboardFocus, VisitsEveryScreensControlsInScreenOrder) {
    Open("Menu");
    EXPECT_EQ(Order(), (Names{"Switches/tgMusic", "Switches/tgSfx", "Main/btSkins", "Main/btPlay", "Main/btLevels",
                              "Social/btPage", "Social/btPhotos", "Social/btNews", "Social/btRate", "Main/btTip"}))
        << "the menu";
    Tap("Canvas/Main/btLevels");
    Wait(1);
    EXPECT_EQ(Order(), (Names{"Panel/btStory", "Panel/btChallenge", "History/bar", "Panel/btPlayMode", "Panel/btBack"}))
        << "the level list, its cards' scroll bar among them";
    Open("Menu");
    Tap("Canvas/Main/btSkins");
    Wait(2);
    EXPECT_EQ(Order(), (Names{"Characters/bar", "StylesVoviv/bar", "SkinMenu/btBack", "SkinMenu/btChoose"}))
        << "the skin carousels";

    Open("FasesOficiais - 1A");
    EXPECT_EQ(Order(), Names{}) << "after the menu the game's logo stands in for the HUD";
    Play("D"); // until the first move
    EXPECT_EQ(Order(), (Names{"HUD/btPause", "HUD/btShop"})) << "the level's HUD";
    Tap("Canvas/HUD/btPause");
    EXPECT_EQ(Order(), (Names{"Panel/btResume", "Panel/btRestart", "Panel/btSettings", "Panel/btQuit"}))
        << "the pause panel";
    Tap("Canvas/PausePanel/Panel/btSettings");
    Wait(1);
    EXPECT_EQ(Order(), (Names{"Sound/goSfxEnabledOn", "Vibration/goVibrationEnabledOn", "Shadows/goBaterryOn",
                              "Strip/btLanguage1", "Strip/btLanguage2", "Strip/btLanguage3", "Strip/btLanguage4",
                              "Strip/btLanguage5", "Language/btRightScroll", "Language/scrollBar", "Difficulty/btNormal",
                              "Difficulty/btHard", "Social/imSmFacebook", "Social/imSmInstagran", "Social/imSmTwitter",
                              "Social/imSmRateUs", "Box/btClose"}))
        << "the settings, with the languages scrolled out of view";
    Tap("Canvas/Settings/Panel/Box/btClose");
    Tap("Canvas/PausePanel/Panel/btResume");
    Tap("Canvas/HUD/btShop");
    Wait(1);
    EXPECT_EQ(Order(), (Names{"Box/btMoveScrollLeft", "Content/Card1", "Content/Card2", "Content/Card3",
                              "Content/Card4", "Content/Card5", "Content/Card6", "Content/Card7", "Content/Card8",
                              "Content/Card9", "Content/Card10", "Content/Card11", "Content/Card12", "Content/Card13",
                              "Content/Card14", "Content/Card15", "Box/btMoveScrollRight", "Box/scrollMySkins",
                              "Box/btClose"}))
        << "the shop, every skin of its strip";
    runner.QueueKey(eng::Key::Escape);
    runner.RunFrame();
    EXPECT_EQ(Order(), (Names{"Panel/btYes", "Panel/btNo"})) << "the popup that asks before leaving the game";
}

TEST_F(KeyboardFocus, VisitsTheWinAndDeathPanels) {
    Open("FasesOficiais - 1A");
    Play(Solution("1A"));
    Wait(3);
    EXPECT_EQ(Order(), (Names{"WinHud/btAdDoubleCoins", "WinHud/btNext"})) << "the win panel";

    Open("FasesOficiais - 1B");
    eng::GameObject& hazard = runner.engine().CreateObject("Spikes");
    hazard.SetTag("Damage");
    hazard.transform().SetPosition({4, 0, 7});
    hazard.AddComponent<eng::BoxCollider>();
    Play("R");
    Wait(2.5f);
    EXPECT_EQ(Order(), (Names{"Panel/btCoinsRevive", "Panel/btGiveUp"})) << "the death panel";
}

// Enter presses the focused control: the pause panel's resume goes back to the level, and the
// menu's level button opens the level list.
TEST_F(KeyboardFocus, PressingPressesTheFocusedControl) {
    eng::KeyboardFocus& focus = eng::UiSystem::Get().keyboardFocus();
    Open("FasesOficiais - 1A");
    Tap("Canvas/HUD/btPause");
    focus.Move(1);
    EXPECT_TRUE(focus.Press());
    runner.RunFrame();
    EXPECT_FALSE(board::GameManager::instance->pauseGame);
    EXPECT_EQ(runner.engine().Find("Canvas/PausePanel"), nullptr);

    Open("Menu");
    for (int move = 0; move < 5; ++move) focus.Move(1);
    ASSERT_NE(focus.shownControl(), nullptr);
    EXPECT_EQ(ShortPath(*focus.shownControl()), "Main/btLevels");
    EXPECT_TRUE(focus.Press());
    Wait(1);
    EXPECT_EQ(Order().front(), "Panel/btStory") << "the level list is open";
}

// On a carousel's scroll bar, the arrows of its own axis move it a skin at a time.
TEST_F(KeyboardFocus, TheArrowsSlideAFocusedCarousel) {
    eng::KeyboardFocus& focus = eng::UiSystem::Get().keyboardFocus();
    Open("Menu");
    Tap("Canvas/Main/btSkins");
    Wait(2);
    focus.Move(1);
    ASSERT_NE(focus.shownControl(), nullptr);
    auto* bar = focus.shownControl()->GetComponent<eng::Scrollbar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(focus.Slide(false, 1)) << "up and down move the focus on a bar across the screen";
    const float first = bar->value();
    EXPECT_TRUE(focus.Slide(true, 1));
    EXPECT_FLOAT_EQ(bar->value(), first + bar->size()) << "from one character to the next";
    EXPECT_TRUE(focus.Slide(true, -1));
    EXPECT_FLOAT_EQ(bar->value(), first);
}

// The shop's strip shows a few skins at a time: the focus moving on to one out of view scrolls the
// strip to it, so that it shows whole and can be pressed.
TEST_F(KeyboardFocus, MovingOntoASkinOutOfViewScrollsTheShopToIt) {
    eng::KeyboardFocus& focus = eng::UiSystem::Get().keyboardFocus();
    Open("FasesOficiais - 1A");
    Play("D");
    Tap("Canvas/HUD/btShop");
    Wait(1);
    eng::GameObject& last = *runner.engine().Find("Canvas/Shop/Panel/Box/Cards/Content/Card15");
    const eng::Rect window = runner.engine().Find("Canvas/Shop/Panel/Box/Cards")->GetComponent<eng::RectTransform>()->screenRect();
    const auto shown = [&] {
        const eng::Rect card = last.GetComponent<eng::RectTransform>()->screenRect();
        return card.min.x >= window.min.x - 0.5f && card.max().x <= window.max().x + 0.5f;
    };
    EXPECT_FALSE(shown()) << "the last skin starts out of view";
    for (int move = 0; move < 20 && (!focus.shownControl() || &focus.shownControl()->gameObject() != &last); ++move)
        focus.Move(1);
    ASSERT_NE(focus.shownControl(), nullptr);
    EXPECT_EQ(ShortPath(*focus.shownControl()), "Content/Card15");
    runner.RunFrame();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(eng::UiSystem::Get().Tap(last)) << "in view, it takes a press";
}

// Escape presses the screen's own way back where it has one: the level list and the skins go back
// to the menu, the settings and the shop close; elsewhere it is left to the game.
TEST_F(KeyboardFocus, BackPressesTheWayBackOfTheScreenInReach) {
    Open("Menu");
    EXPECT_FALSE(eng::KeyboardFocus::Back()) << "the menu has none";
    for (const char* opener : {"Canvas/Main/btLevels", "Canvas/Main/btSkins"}) {
        Tap(opener);
        Wait(2);
        EXPECT_TRUE(eng::KeyboardFocus::Back()) << opener;
        Wait(2);
        EXPECT_EQ(Order().back(), "Main/btTip") << opener << ": back in the menu";
    }

    Open("FasesOficiais - 1A");
    Play("D"); // the game's logo stands in for the HUD until the first move after the menu
    Tap("Canvas/HUD/btPause");
    EXPECT_FALSE(eng::KeyboardFocus::Back()) << "the pause panel leaves Escape to the game";
    Tap("Canvas/PausePanel/Panel/btSettings");
    Wait(1);
    EXPECT_TRUE(eng::KeyboardFocus::Back());
    Wait(1);
    EXPECT_EQ(Order().front(), "Panel/btResume") << "the settings closed";
    Tap("Canvas/PausePanel/Panel/btResume");
    Tap("Canvas/HUD/btShop");
    Wait(1);
    EXPECT_TRUE(eng::KeyboardFocus::Back());
    Wait(1);
    EXPECT_EQ(Order(), (Names{"HUD/btPause", "HUD/btShop"})) << "the shop closed";
    EXPECT_FALSE(board::GameManager::instance->pauseGame);
}

} // namespace
} // namespace test
