// The pause and settings panels of the shipped level base: the switches with their indicators, the
// social links with their marks, and the shop button that waits for the shop.
#include <gtest/gtest.h>

#include <functional>

#include "game/board/GameManager.h"
#include "game/data/Valores.h"
#include "engine/device/WebAddress.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/ui/HudLevel.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

constexpr const char* Box = "Canvas/Settings/Panel/Box/";
constexpr const char* Social = "Canvas/Settings/Panel/Box/Social/";

std::string At(const std::string& path) { return Box + path; }

// The settings are reached through the pause panel, so the level is paused from here on in each
// test that calls this.
void ShowSettings(HudLevel& level) {
    level.Tap("Canvas/HUD/btPause");
    level.Tap("Canvas/PausePanel/Panel/btSettings");
}

TEST(SettingsPanel, PauseStopsTheLevelAndResumeLetsItGo) {
    HudLevel level;
    level.Tap("Canvas/HUD/btPause");
    EXPECT_TRUE(level.Manager().pauseGame);
    EXPECT_TRUE(level.Shown("Canvas/PausePanel"));
    level.Tap("Canvas/PausePanel/Panel/btResume");
    EXPECT_FALSE(level.Manager().pauseGame);
    EXPECT_FALSE(level.Shown("Canvas/PausePanel"));
}

// One panel at a time: the settings take the pause panel's place and hand it back on closing.
TEST(SettingsPanel, SettingsReplaceThePausePanelAndCloseBackToIt) {
    HudLevel level;
    ShowSettings(level);
    // The inner Panel is checked and not its holder Canvas/Settings, since the holder stays shown
    // even while the settings are closed.
    EXPECT_TRUE(level.Shown("Canvas/Settings/Panel"));
    EXPECT_FALSE(level.Shown("Canvas/PausePanel"));
    level.Tap(At("btClose"));
    EXPECT_FALSE(level.Shown("Canvas/Settings/Panel"));
    EXPECT_TRUE(level.Shown("Canvas/PausePanel"));
    EXPECT_TRUE(level.Manager().pauseGame) << "still paused, with the pause panel's way out";
}

// Each switch shows its stored state, and a press on the shown half flips the setting and the halves.
TEST(SettingsPanel, EachSwitchShowsItsSettingAndFlipsIt) {
    // The setting is a pointer to a member of Valores, which lets one loop read and check three
    // different fields. The names build the paths of the two halves, such as
    // Canvas/Settings/Panel/Box/Sound/goSfxEnabledOn.
    struct Case {
        const char* row;
        const char* on;
        const char* off;
        bool data::Valores::*setting;
    } cases[] = {
        {"Sound", "goSfxEnabledOn", "goSfxEnabledOff", &data::Valores::sfxActive},
        {"Vibration", "goVibrationEnabledOn", "goVibrationEnabledOff", &data::Valores::vibrationActive},
        {"Shadows", "goBaterryOn", "goBaterryOff", &data::Valores::shadowActive},
    };
    for (const Case& c : cases) {
        HudLevel level;
        ShowSettings(level);
        const std::string on = At(c.row + std::string("/") + c.on), off = At(c.row + std::string("/") + c.off);
        // The starting value is read and not assumed, so the test holds whichever way a setting is
        // stored by default. Exactly one half may show, and that is the half to tap.
        const bool stored = level.Saved().*c.setting;
        EXPECT_EQ(level.Shown(on), stored) << c.row;
        EXPECT_EQ(level.Shown(off), !stored) << c.row;
        level.Tap(stored ? on : off);
        EXPECT_EQ(level.Saved().*c.setting, !stored) << c.row;
        EXPECT_EQ(level.Shown(on), !stored) << c.row;
        EXPECT_EQ(level.Shown(off), stored) << c.row;
    }
}

TEST(SettingsPanel, RewardedLinksWearTheMarkAtStart) {
    HudLevel level;
    data::Valores& saved = level.Saved();
    saved.socialMidias = {true, false, false, true};
    // The flags are changed after the HUD has started, so the marks have to be applied again by
    // hand. Flags 0 to 3 belong to the links in the order of the table below.
    level.Hud().SocialMediesEnabled();
    const std::string mark = level.Hud().spSocialMidiaModify;
    // An empty mark would equal the sprite of any image that has none, and the comparisons below
    // would then say nothing about the mark.
    ASSERT_FALSE(mark.empty());
    const struct {
        const char* link;
        bool marked;
    } links[] = {{"imSmFacebook", true}, {"imSmInstagran", false}, {"imSmTwitter", false}, {"imSmRateUs", true}};
    for (const auto& l : links)
        EXPECT_EQ(level.Object(Social + std::string(l.link)).GetComponent<eng::UiImage>()->sprite == mark, l.marked)
            << l.link;
}

TEST(SettingsPanel, ALinkOpensItsPageAndRewardsTheFirstVisitOnly) {
    // The record of opened pages is shared by the whole process, so it is cleared before the test,
    // to make the count of one meaningful, and again at the end for the tests that follow.
    eng::WebAddress::ClearOpened();
    HudLevel level;
    ShowSettings(level);
    const int coins = level.Saved().actualCoins;
    const std::string link = Social + std::string("imSmInstagran");
    level.Tap(link);
    // This has to stop the test when it fails, because the next line reads the first entry.
    ASSERT_EQ(eng::WebAddress::Opened().size(), 1u);
    EXPECT_TRUE(eng::WebAddress::IsOpenable(eng::WebAddress::Opened()[0]));
    EXPECT_EQ(level.Saved().actualCoins, coins + 100);
    EXPECT_TRUE(level.Shown("Canvas/PopUpThanks"));
    EXPECT_EQ(level.Object(link).GetComponent<eng::UiImage>()->sprite, level.Hud().spSocialMidiaModify);
    EXPECT_EQ(level.TextAt("Canvas/HUD/Coins/txCoin"), std::to_string(coins + 100));
    level.Tap("Canvas/PopUpThanks/Panel/btOk");
    EXPECT_FALSE(level.Shown("Canvas/PopUpThanks"));
    // The second visit starts with the thanks popup closed, so a popup seen after this tap could
    // only come from a second reward. The balance must stay at the first 100 coins.
    level.Tap(link);
    EXPECT_EQ(level.Saved().actualCoins, coins + 100);
    EXPECT_FALSE(level.Shown("Canvas/PopUpThanks"));
    eng::WebAddress::ClearOpened();
}

TEST(SettingsPanel, TheShopButtonWaitsUntilTheShopIsReady) {
    HudLevel level;
    EXPECT_FALSE(level.ButtonAt("Canvas/HUD/btShop").interactable);
    EXPECT_TRUE(level.log.Contains(eng::LogLevel::Debug, "ButtonShop: False"));
    // The argument says whether the button is disabled, so false makes it usable. The log line
    // states the opposite sense, True for a usable button.
    level.Hud().ButtonShopDesabled(false);
    EXPECT_TRUE(level.ButtonAt("Canvas/HUD/btShop").interactable);
    EXPECT_TRUE(level.log.Contains(eng::LogLevel::Debug, "ButtonShop: True"));
    level.Tap("Canvas/HUD/btShop");
    EXPECT_TRUE(level.Shown("Canvas/Shop/Panel"));
    EXPECT_TRUE(level.Manager().pauseGame);
    level.Tap("Canvas/Shop/Panel/Box/btClose");
    EXPECT_FALSE(level.Shown("Canvas/Shop/Panel"));
    EXPECT_FALSE(level.Manager().pauseGame);
}

TEST(SettingsPanel, TheSettingsAndShopHoldersAreShownAtCreationWhateverTheSceneSaid) {
    // The callback works on the scene's root objects and switches both holders off, as a scene
    // saved that way would have them. The level must show them again, or the panels inside could
    // never appear.
    HudLevel level("1B", [](const std::vector<eng::GameObject*>& roots) {
        for (eng::GameObject* root : roots)
            if (root->name() == "Canvas")
                for (const char* holder : {"Settings", "Shop"})
                    root->transform().Find(holder)->gameObject().SetActive(false);
    });
    EXPECT_TRUE(level.Shown("Canvas/Settings"));
    EXPECT_TRUE(level.Shown("Canvas/Shop"));
    // Showing the holder must not open the settings: the panel within it keeps its own hidden
    // state.
    EXPECT_FALSE(level.Shown("Canvas/Settings/Panel"));
}

} // namespace
} // namespace test
