// The advertisement popups of the shipped level base: their changes reach the interface on the
// main thread at the next frame, from whichever thread they come.
#include <gtest/gtest.h>

#include <thread>

#include "game/board/GameManager.h"
#include "game/publisher/StandInKit.h"
#include "game/ui/HudLevel.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

constexpr const char* Loading = "Canvas/PopUpAdLoading";
constexpr const char* Cancel = "Canvas/PopUpAdLoading/Panel/btCancel";
constexpr const char* Error = "Canvas/PopUpAdError";

TEST(AdPopup, TheLoadingPopupsCancelButtonComesAfterItsDelay) {
    HudLevel level;
    const float delay = level.Hud().timeToShowCloseButton;
    ASSERT_GT(delay, 0.5f);
    level.Hud().ShowPopupAdLoading(true);
    EXPECT_FALSE(level.Shown(Loading)) << "shown before the main thread's next frame";
    level.RunFrames(1);
    EXPECT_TRUE(level.Shown(Loading));
    level.RunSeconds(delay - 0.1f);
    EXPECT_FALSE(level.Shown(Cancel));
    level.RunSeconds(0.15f);
    EXPECT_TRUE(level.Shown(Cancel));
    level.Tap(Cancel);
    level.RunFrames(1);
    EXPECT_FALSE(level.Shown(Loading));
}

TEST(AdPopup, ClosedBeforeItsDelayTheCancelButtonNeverShowsAndAReopeningWaitsTheWholeDelay) {
    HudLevel level;
    const float delay = level.Hud().timeToShowCloseButton;
    level.Hud().ShowPopupAdLoading(true);
    level.RunSeconds(delay / 2);
    level.Hud().ShowPopupAdLoading(false);
    level.RunSeconds(delay);
    level.Hud().ShowPopupAdLoading(true);
    level.RunSeconds(delay - 0.1f);
    EXPECT_TRUE(level.Shown(Loading));
    EXPECT_FALSE(level.Shown(Cancel));
    level.RunSeconds(0.15f);
    EXPECT_TRUE(level.Shown(Cancel));
}

TEST(AdPopup, ChangesAskedForFromAnotherThreadTakeEffectOnTheMainThreadInOrder) {
    HudLevel level;
    ui::UIManager& hud = level.Hud();
    std::thread kit([&hud] {
        hud.ShowPopupAdLoading(true);
        hud.SetLoadingAdCancelButtonActive(true);
        hud.ShowPopupAdErrorMessage(true, "The video could not load.");
    });
    kit.join();
    EXPECT_FALSE(level.Shown(Loading));
    EXPECT_FALSE(level.Shown(Error));
    level.RunFrames(1);
    EXPECT_TRUE(level.Shown(Cancel)) << "the cancel button was shown before the popup reset it";
    EXPECT_TRUE(level.Shown(Error));
    EXPECT_EQ(level.TextAt("Canvas/PopUpAdError/Panel/txMessage"), "The video could not load.");
}

// Closing the error popup gives a dead player's countdown back; a living player has none to resume.
TEST(AdPopup, ClosingTheErrorPopupResumesTheCountdownOnlyAfterADeath) {
    for (bool dead : {true, false}) {
        HudLevel level("1B");
        if (dead) level.DieAndWaitForTheCountdown();
        level.Hud().SetActiveTime(false);
        level.Hud().activeRessurectionClockTime = false;
        level.Hud().ShowPopupAdErrorMessage(true);
        level.RunFrames(1);
        level.Tap("Canvas/PopUpAdError/Panel/btClose");
        level.RunFrames(1);
        EXPECT_FALSE(level.Shown(Error));
        EXPECT_EQ(level.Hud().desabledTime, dead);
        EXPECT_EQ(level.Hud().activeRessurectionClockTime, dead);
    }
}

// A revive whose video is missing or fails takes the loading popup down and shows the error popup
// with why; the countdown waits for the popup to be closed instead of running out behind it. A video
// the player closes only gives the countdown back.
TEST(AdPopup, AReviveWithoutAWatchedVideoShowsWhyAndTheCountdownWaitsForIt) {
    const struct {
        const char* name;
        publisher::StandInKitSettings kit;
        bool closesTheVideo;
        const char* error; // the error popup's message, if it shows
    } cases[] = {
        {"no video", {.rewardedVideoReady = false}, false, "No video is ready right now."},
        {"a video that fails", {.rewardedVideoFails = true}, false, "The video could not be played."},
        {"a video closed early", {.rewardedVideoSeconds = 30}, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HudLevel level("1B");
        publisher::StandInKit::Get().Configure(c.kit);
        level.DieAndWaitForTheCountdown();
        level.Tap("Canvas/DeathHud/Panel/btCoinsRevive");
        if (c.closesTheVideo) level.Tap("Canvas/Ads/video/btClose");
        level.RunFrames(1);
        EXPECT_FALSE(level.Shown(Loading));
        EXPECT_EQ(level.Shown(Error), c.error != nullptr);
        EXPECT_FALSE(level.Hud().IsAds);
        const float left = level.Hud().afterDeathChooseTime;
        if (!c.error) {
            level.RunSeconds(0.5f);
            EXPECT_LT(level.Hud().afterDeathChooseTime, left) << "the countdown goes on";
            continue;
        }
        EXPECT_EQ(level.TextAt("Canvas/PopUpAdError/Panel/txMessage"), c.error);
        level.RunSeconds(left + 1);
        EXPECT_EQ(level.Hud().afterDeathChooseTime, left) << "the countdown ran behind the popup";
        EXPECT_EQ(level.PendingLoad(), std::nullopt);
        level.Tap("Canvas/PopUpAdError/Panel/btClose");
        level.RunSeconds(0.5f);
        EXPECT_FALSE(level.Shown(Error));
        EXPECT_LT(level.Hud().afterDeathChooseTime, left) << "closing the popup gives the countdown back";
    }
}

} // namespace
} // namespace test
