// The death panel of the shipped level base: its opening animation starts the countdown, and the
// countdown stands still, runs out and is refilled as a player would see it.
#include <gtest/gtest.h>

#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/data/Valores.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/ui/HudFormat.h"
#include "game/ui/HudLevel.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

constexpr const char* Clock = "Canvas/DeathHud/Panel/Clock/txTime";
constexpr const char* DiamondRetry = "Canvas/DeathHud/Panel/btAdRessurection";
constexpr const char* SkipOffer = "Canvas/PopUpNextLevel";

TEST(Countdown, OnlyTheDeathPanelsOpeningStartsItAndThenItTicksDownOnScreen) {
    HudLevel level("1B");
    // The HUD takes its full countdown from the level's manager, and the tests below rely on the
    // two being equal.
    ASSERT_EQ(level.Hud().fixedAfterDeathChooseTime, level.Manager().afterDeathChooseTime);
    level.Die();
    EXPECT_TRUE(level.Shown("Canvas/DeathHud"));
    // At 0.3 seconds the panel is still opening and the clock shows the full time; by 0.6 seconds
    // the countdown must be running.
    level.RunSeconds(0.3f);
    const float full = level.Hud().fixedAfterDeathChooseTime;
    EXPECT_FALSE(level.Hud().activeRessurectionClockTime) << "started before the panel finished opening";
    EXPECT_EQ(level.TextAt(Clock), ui::HudFormat::Countdown(full));
    level.RunSeconds(0.3f);
    EXPECT_TRUE(level.Hud().activeRessurectionClockTime);
    EXPECT_EQ(level.StateOf(Clock), "TextTimeEndAnim");
    level.RunSeconds(2);
    // Of the 2.6 seconds since the death, about 2.15 were counted, which places the start near
    // 0.45 seconds. Changing the length of the opening animation moves this number.
    EXPECT_NEAR(level.Hud().afterDeathChooseTime, full - 2.15f, 0.05f);
    EXPECT_EQ(level.TextAt(Clock), ui::HudFormat::Countdown(full - 2.15f));
}

// The clock ticks while the countdown runs, faster as it runs out, and falls silent when it ends.
TEST(Countdown, TheClockTicksFasterTowardsTheEndAndStopsWithIt) {
    HudLevel level("1B");
    const eng::AudioSource& clock = *audio::SoundManager::instance->asClock.Get();
    level.DieAndWaitForTheCountdown();
    EXPECT_TRUE(clock.isPlaying());
    // The time is set by hand to skip the wait. After 0.3 seconds it stands near 7.2, where the
    // pitch is 1.1, and the second setting leaves about 1.2, where it is 1.7.
    level.Hud().afterDeathChooseTime = 7.5f;
    level.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(clock.pitch, 1.1f);
    level.Hud().afterDeathChooseTime = 1.5f;
    level.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(clock.pitch, 1.7f);
    // The 1.3 seconds outlast the 1.2 or so that remain, so the countdown ends within this run and
    // the clock must have stopped.
    level.RunSeconds(1.3f);
    EXPECT_FALSE(clock.isPlaying());
}

TEST(Countdown, RunningOutLoadsTheFirstSubLevelOnce) {
    HudLevel level("1C");
    level.DieAndWaitForTheCountdown();
    // Waiting 0.05 seconds past the remaining time lands just after the expiry. Despite its name,
    // desabledTime is true while the countdown may run, and the expiry turns it false.
    level.RunSeconds(level.Hud().afterDeathChooseTime + 0.05f);
    EXPECT_FALSE(level.Hud().desabledTime);
    EXPECT_EQ(level.TextAt(Clock), "00");
    level.RunSeconds(0.45f);
    EXPECT_EQ(level.PendingLoad(), std::string(board::GameManager::LevelScenePrefix) + "1A");

    // The error popup's close lets a dead player's countdown run again: spent, it does not act twice.
    level.Hud().CloseAdFailedToLoadPopUp();
    // Closing the popup sets desabledTime back to true with the time still at zero. A second
    // expiry would turn it false again, so finding it true after half a second shows that the
    // spent countdown did nothing.
    level.RunSeconds(0.5f);
    EXPECT_TRUE(level.Hud().desabledTime) << "the expiry acted a second time";
}

TEST(Countdown, ARefillArmsTheExpiryAgain) {
    HudLevel level("1B");
    level.DieAndWaitForTheCountdown();
    level.Hud().afterDeathChooseTime = 0.1f;
    level.RunSeconds(0.2f);
    ASSERT_FALSE(level.Hud().desabledTime);
    // The refill restores the time and the text at once, but the countdown runs again only after
    // SetActiveTime. Unlike the reopened countdown in the test above, a refilled one must expire a
    // second time.
    level.Hud().TimeAfterChoseZero();
    EXPECT_EQ(level.Hud().afterDeathChooseTime, level.Hud().fixedAfterDeathChooseTime);
    EXPECT_EQ(level.TextAt(Clock), ui::HudFormat::Countdown(level.Hud().fixedAfterDeathChooseTime));
    level.Hud().SetActiveTime(true);
    level.Hud().afterDeathChooseTime = 0.1f;
    level.RunSeconds(0.2f);
    EXPECT_FALSE(level.Hud().desabledTime) << "a refilled countdown ran out without acting";
}

TEST(Countdown, TheSkipOfferFreezesItUntilItIsClosed) {
    HudLevel level("1B");
    level.DieAndWaitForTheCountdown();
    const float started = level.Hud().afterDeathChooseTime;
    level.RunSeconds(3);
    // The offer stays open for 4 of the 8 seconds that pass, and those must not count: 3 seconds
    // are gone before it opens and 4 once it has been closed for a second.
    level.Object(SkipOffer).SetActive(true);
    level.RunSeconds(4);
    EXPECT_NEAR(level.Hud().afterDeathChooseTime, started - 3, 0.02f);
    level.Tap(std::string(SkipOffer) + "/Panel/btNo");
    EXPECT_FALSE(level.Shown(SkipOffer));
    level.RunSeconds(1);
    EXPECT_NEAR(level.Hud().afterDeathChooseTime, started - 4, 0.05f);
}

TEST(Countdown, AVideoUnderWayHoldsItEvenAtZero) {
    HudLevel level("1B");
    level.DieAndWaitForTheCountdown();
    // IsAds holds the expiry as well as the ticking: at zero nothing loads for two seconds, and
    // clearing the flag lets the pending expiry act within the next half second.
    level.Hud().IsAds = true;
    level.Hud().afterDeathChooseTime = 0;
    level.RunSeconds(2);
    EXPECT_EQ(level.Hud().afterDeathChooseTime, 0);
    EXPECT_TRUE(level.Hud().desabledTime);
    EXPECT_EQ(level.PendingLoad(), std::nullopt);
    level.Hud().IsAds = false;
    level.RunSeconds(0.5f);
    EXPECT_FALSE(level.Hud().desabledTime);
    EXPECT_TRUE(level.PendingLoad());
}

TEST(Countdown, AWonLevelNeverCountsDown) {
    HudLevel level("1B");
    level.Manager().WinGame();
    // InstaTimeActive is called after the win, and the time must still stand at its full value a
    // second later.
    level.Hud().InstaTimeActive();
    level.RunSeconds(1);
    EXPECT_EQ(level.Hud().afterDeathChooseTime, level.Hud().fixedAfterDeathChooseTime);
}

TEST(Countdown, ALevelWhoseCountdownIsZeroDoesNotLeaveItselfWhenItOpens) {
    // The callback zeroes the manager's time, from which the HUD takes its own, so the countdown
    // is at zero with no death behind it. Zero alone must not count as an expiry.
    HudLevel level("1B", [](const std::vector<eng::GameObject*>& roots) {
        for (eng::GameObject* root : roots)
            if (auto* manager = root->GetComponent<board::GameManager>()) manager->afterDeathChooseTime = 0;
    });
    level.RunSeconds(1);
    EXPECT_EQ(level.PendingLoad(), std::nullopt);
    EXPECT_TRUE(level.Hud().desabledTime);
}

// The diamond retry is greyed out and blocked when the player cannot pay for it.
TEST(Countdown, TheDeathPanelsButtonsShowWhetherTheDiamondRetryIsAffordable) {
    // The balance is set relative to the level's price, so the rows hold if the price changes:
    // exactly the price is enough, and one diamond less blocks the button. The coin revive button
    // keeps its idle state in both.
    struct Case {
        int diamondsShort;
        bool interactable;
        const char* state;
    } cases[] = {{0, true, "ButtonAdsEndGameIdle"}, {1, false, "ButtonCoinsE_AdsBlock"}};
    for (const Case& c : cases) {
        HudLevel level("1B");
        level.Saved().diamond = level.Manager().valorReviveDimond - c.diamondsShort;
        level.DieAndWaitForTheCountdown();
        EXPECT_EQ(level.ButtonAt(DiamondRetry).interactable, c.interactable) << c.diamondsShort;
        EXPECT_EQ(level.StateOf(DiamondRetry), c.state) << c.diamondsShort;
        EXPECT_EQ(level.StateOf("Canvas/DeathHud/Panel/btCoinsRevive"), "ButtonCoinIdleEndGame");
    }
}

TEST(Countdown, TheDeathPanelShowsTheLevelsPricesAndTheBalance) {
    HudLevel level("1C");
    // Two different balances make a mix-up of the diamond and coin texts show. They are written
    // straight into the saved values, before the panel opens.
    level.Saved().diamond = 7;
    level.Saved().actualCoins = 12;
    level.Hud().StartColorImageDimond();
    level.DieAndWaitForTheCountdown();
    EXPECT_EQ(level.TextAt(std::string(DiamondRetry) + "/txPrice"), std::to_string(level.Manager().valorReviveDimond));
    EXPECT_EQ(level.TextAt("Canvas/DeathHud/Panel/Balance/txDimonds"), "7");
    EXPECT_EQ(level.TextAt("Canvas/DeathHud/Panel/Balance/txCoins"), "12");
    EXPECT_EQ(level.Hud().fixedAfterDeathChooseTime, level.Manager().afterDeathChooseTime);
}

// The coin revive is free in a level's first sub-level and costs the scene's price in the others.
TEST(Countdown, TheCoinRevivePriceFollowsTheSubLevel) {
    // The prices are written out instead of being read from the manager, so a new price in a scene
    // needs its row changed here too.
    const struct {
        const char* scene;
        const char* price;
    } cases[] = {{"1A", "0"}, {"1B", "4"}, {"1C", "7"}, {"2B", "5"}, {"2C", "8"}};
    for (const auto& c : cases) {
        HudLevel level(c.scene);
        level.DieAndWaitForTheCountdown();
        EXPECT_EQ(level.TextAt("Canvas/DeathHud/Panel/btCoinsRevive/txPrice"), c.price) << c.scene;
    }
}

} // namespace
} // namespace test
