// The components that the HUD's animations and controls call: the skip offer's conditions, the
// panels shown and hidden, and the save before a scene change.
#include <gtest/gtest.h>

#include "game/board/GameManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/data/Valores.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "game/presentation/ActiveGameObject.h"
#include "game/ui/HudLevel.h"

namespace test {
namespace {

constexpr const char* SkipOfferPopUp = "Canvas/PopUpNextLevel";

// The skip offer in sub-level 2 of a run that unlocked it there, with the level and the diamonds.
TEST(PanelHelpers, TheSkipOfferOpensOnlyForAnUnlockedSubLevelUpToLevel60WhenThePlayerCanPay) {
    // The first case sits on both limits at once, level 60 and exactly the price. Every other case
    // breaks a single condition, so a failure names the check that went wrong.
    const struct {
        const char* what;
        bool unlocked;
        int lockedLevel;
        int savedLevel;
        int diamondsOverPrice;
        bool shown;
    } cases[] = {
        {"all four hold", true, 2, 60, 0, true},
        {"level 61", true, 2, 61, 0, false},
        {"one diamond short", true, 2, 60, -1, false},
        {"not unlocked", false, 2, 10, 5, false},
        {"unlocked in another sub-level", true, 1, 10, 5, false},
    };
    for (const auto& c : cases) {
        HudLevel level("1B");
        board::GameManager& manager = level.Manager();
        manager.soLogoHaybolt->boolNextLevel = c.unlocked;
        manager.soLogoHaybolt->lockedLevel = c.lockedLevel;
        level.Saved().actualLevel = c.savedLevel;
        // The balance is set relative to the manager's own price, so the cases keep their meaning
        // when the price changes: an offset of 0 can just pay, and -1 is one diamond short.
        level.Saved().diamond = manager.valorNextLevelDimond + c.diamondsOverPrice;
        level.DieAndWaitForTheCountdown();
        EXPECT_EQ(level.Shown(SkipOfferPopUp), c.shown) << c.what;
    }
}

TEST(PanelHelpers, TheSkipOfferShowsItsPrice) {
    HudLevel level("1C");
    // The text is compared with the manager's field and not a literal, and it is read without
    // opening the offer, so the price must already be written when the level has started.
    EXPECT_EQ(level.TextAt(std::string(SkipOfferPopUp) + "/Panel/txPrice"),
              std::to_string(level.Manager().valorNextLevelDimond));
}

TEST(PanelHelpers, HidingAnObjectThatIsAlreadyHiddenLeavesItHidden) {
    HudLevel level;
    eng::GameObject& helper = level.engine().CreateObject("helper");
    auto& panels = helper.AddComponent<presentation::ActiveGameObject>();
    eng::GameObject& popup = level.engine().CreateObject("popup");
    popup.SetActive(false);
    panels.active = &popup;
    panels.enabled = &popup;
    // Despite its name, EnabledGO hides its target. Both fields point at the same popup, so a
    // version that toggled would show it here, where it starts hidden.
    panels.EnabledGO();
    EXPECT_FALSE(popup.activeSelf());
    panels.ActiveGO();
    EXPECT_TRUE(popup.activeSelf());
    panels.EnabledGO();
    EXPECT_FALSE(popup.activeSelf());
}

TEST(PanelHelpers, TheLoadingScreenRevealsTheLevelAndHidesItself) {
    HudLevel level("1A");
    EXPECT_TRUE(level.Shown("Canvas/LoadScreen"));
    EXPECT_EQ(level.StateOf("Canvas/LoadScreen"), "LoadDownBeginAnim");
    level.RunSeconds(0.6f);
    EXPECT_FALSE(level.Shown("Canvas/LoadScreen"));
}

// The game data is written by the loading screen's animation, before the scene it covers goes.
TEST(PanelHelpers, ASceneChangeThroughTheLoadingScreenSavesTheGameData) {
    HudLevel level("1A");
    // The opening animation of the loading screen has to finish first, or the scene change would
    // begin while the screen is still revealing the level.
    level.RunSeconds(0.6f);
    level.Saved().actualCoins = 37;
    const std::filesystem::path file = level.dataDir() / "mudslide.json";
    level.Manager().NextScene();
    level.RunSeconds(0.1f);
    auto before = eng::files::ReadText(file);
    // No file at all and a file with another coin count both mean that the 37 has not been saved
    // yet, 0.1 seconds into the change.
    EXPECT_TRUE(!before || eng::Json::parse(*before).at("actualCoins") != 37) << "saved before the screen covered";
    level.RunSeconds(0.2f);
    // At 0.3 seconds the file must hold the 37 while no load has been requested. Checking both at
    // this moment is what proves the order.
    EXPECT_EQ(level.PendingLoad(), std::nullopt) << "the save must come before the load";
    auto after = eng::files::ReadText(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(eng::Json::parse(*after).at("actualCoins"), 37);
}

} // namespace
} // namespace test
