// The level HUD in every language: the settings panel's language list switches every text at once,
// and every text a player can read is written in all six languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/data/Valores.h"
#include "game/ui/HudLevel.h"
#include "game/ui/LanguageText.h"

namespace test {
namespace {

constexpr const char* Language = "Canvas/Settings/Panel/Box/Language/";

std::string Button(int code) { return std::string(Language) + "List/Strip/btLanguage" + std::to_string(code); }

void OpenSettings(HudLevel& level) {
    level.Tap("Canvas/HUD/btPause");
    level.Tap("Canvas/PausePanel/Panel/btSettings");
}

// Holds an arrow of the list until it stops moving.
void HoldArrow(HudLevel& level, const std::string& arrow) {
    eng::Button& button = level.ButtonAt(std::string(Language) + arrow);
    button.OnPointerDown();
    level.RunFrames(120);
    button.OnPointerUp();
    level.RunFrames(1);
}

float ListPosition(HudLevel& level) {
    return level.Object(std::string(Language) + "scrollBar").GetComponent<eng::Scrollbar>()->value();
}

// What the HUD says in one language, among the texts the scene writes and those the code fills.
struct Said {
    std::string pause, settings, shop, level;
};

TEST(HudLanguages, EachLanguageButtonSwitchesTheHudsTexts) {
    const Said said[] = {
        {"PAUSED", "SETTINGS", "SHOP", "关卡 1"},          {"PAUSADO", "OPÇÕES", "LOJA", "Nível 1"},
        {"EN PAUSA", "OPCIONES", "TIENDA", "Nivel 1"},    {"PAUSE", "OPTIONS", "BOUTIQUE", "Niveau 1"},
        {"PAUSE", "OPTIONEN", "SHOP", "Level 1"},         {"IN PAUSA", "OPZIONI", "NEGOZIO", "Livello 1"},
    };
    HudLevel level("1A");
    OpenSettings(level);
    EXPECT_EQ(ListPosition(level), 0) << "English opens the list at its start";
    for (const int code : {1, 2, 3, 4, 5, 0}) {
        if (code == 3) HoldArrow(level, "btRightScroll");
        if (code == 0) HoldArrow(level, "btLeftScroll");
        level.Tap(Button(code));
        const Said& s = said[code];
        EXPECT_EQ(level.Saved().language, code);
        EXPECT_EQ(level.TextAt("Canvas/PausePanel/Panel/txTitle"), s.pause) << code;
        EXPECT_EQ(level.TextAt("Canvas/Settings/Panel/Box/txTitle"), s.settings) << code;
        EXPECT_EQ(level.TextAt("Canvas/HUD/btShop/label"), s.shop) << code;
        EXPECT_EQ(level.TextAt("Canvas/HUD/txLevel"), s.level) << code;
        for (int other = 0; other < 6; ++other)
            EXPECT_EQ(level.ButtonAt(Button(other)).interactable, other != code) << code << " locks only its own button";
    }
}

TEST(HudLanguages, TheListOpensWhereTheSavedLanguageIsAndItsArrowsFollow) {
    HudLevel level("1A");
    OpenSettings(level);
    EXPECT_FALSE(level.ButtonAt(std::string(Language) + "btLeftScroll").enabled());
    EXPECT_TRUE(level.ButtonAt(std::string(Language) + "btRightScroll").enabled());
    EXPECT_FALSE(eng::UiSystem::Get().Tap(level.Object(Button(5)))) << "Italian is out of sight";
    HoldArrow(level, "btRightScroll");
    EXPECT_GT(ListPosition(level), 0.975f);
    EXPECT_TRUE(level.ButtonAt(std::string(Language) + "btLeftScroll").enabled());
    EXPECT_FALSE(level.ButtonAt(std::string(Language) + "btRightScroll").enabled());
    level.Tap(Button(5));
    EXPECT_EQ(level.Saved().language, 5);
}

// A text the code fills (balances, the level label, the exit question, the advertisement error)
// takes its words from the language table; the developer overlay is for developers only.
TEST(HudLanguages, EveryTextAPlayerReadsIsWrittenInEveryLanguage) {
    const std::set<std::string> filledByCode = {"txLevel", "txMessage", "txExitScreen"};
    HudLevel level("1A");
    for (const eng::Text* text : level.engine().FindObjectsOfType<eng::Text>(true)) {
        const std::string path = text->gameObject().name();
        bool developer = false;
        for (const eng::Transform* t = &text->transform(); t; t = t->parent())
            developer = developer || t->gameObject().name() == "DebugScreen";
        const bool words = std::any_of(text->text.begin(), text->text.end(), [](char c) { return std::isalpha(c); });
        const bool languageName = text->transform().parent() &&
                                  text->transform().parent()->gameObject().name().starts_with("btLanguage");
        if (!words || developer || languageName || filledByCode.contains(path)) continue;
        EXPECT_NE(text->GetComponent<ui::LanguageText>(), nullptr) << text->text << " at " << path;
    }
}

} // namespace
} // namespace test
