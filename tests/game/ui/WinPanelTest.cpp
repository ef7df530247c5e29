// The win panel of the shipped level base: its tap guard, the advertisement button's animations,
// the doubled coins and the plus-one-diamond badge.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/audio/SoundManager.h"
#include "game/board/GameManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/data/Valores.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/publisher/StandInKit.h"
#include "game/ui/HudLevel.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

constexpr const char* NextButton = "Canvas/WinHud/btNext";
constexpr const char* DoubleCoins = "Canvas/WinHud/btAdDoubleCoins";
constexpr const char* AdLoading = "Canvas/PopUpAdLoading";
constexpr const char* AdError = "Canvas/PopUpAdError";

// A finger's press and release on the middle of an element, as the window would hand them over.
void Press(HudLevel& level, const std::string& path) {
    const eng::Vec2 point = level.Object(path).GetComponent<eng::RectTransform>()->screenRect().center();
    eng::UiSystem::Get().PointerDown(point);
    eng::UiSystem::Get().PointerUp(point);
    level.RunFrames(1);
}

TEST(WinPanel, TheTapGuardKeepsFingersOffItsButtonsForTwoSeconds) {
    HudLevel level("1A");
    level.RunSeconds(0.6f); // the loading screen has revealed the level
    ASSERT_FALSE(level.Shown("Canvas/LoadScreen"));
    level.Manager().WinGame();
    EXPECT_TRUE(level.Shown("Canvas/WinHud/tapWin"));
    Press(level, NextButton);
    level.RunSeconds(1);
    EXPECT_EQ(level.PendingLoad(), std::nullopt) << "a tap went through the guard";
    level.RunSeconds(1);
    EXPECT_FALSE(level.Shown("Canvas/WinHud/tapWin"));
    Press(level, NextButton);
    level.RunSeconds(0.5f);
    EXPECT_EQ(level.PendingLoad(), level.Manager().nextScene);
}

TEST(WinPanel, TheAdvertisementButtonBeginsToPulseOneAndAHalfSecondsAfterTheWin) {
    HudLevel level("1A");
    level.Manager().WinGame();
    level.RunSeconds(1.4f);
    EXPECT_EQ(level.StateOf(DoubleCoins), "Idle");
    level.RunSeconds(0.2f);
    EXPECT_EQ(level.StateOf(DoubleCoins), "ButtonAdsEndGameIdle");
}

// The button asks for a rewarded video: once it has been watched to the end the coins are doubled
// with their sound, the button is spent and next is highlighted. With no video, or one that fails,
// the error popup says so, nothing is doubled and the button may be tried again.
TEST(WinPanel, TheDoubleCoinsButtonDoublesOnlyAfterAWatchedVideo) {
    constexpr float VideoSeconds = 2;
    const struct {
        const char* name;
        publisher::StandInKitSettings kit;
        const char* error; // the error popup's message, if it shows
    } cases[] = {
        {"a video ready", {.rewardedVideoSeconds = VideoSeconds}, nullptr},
        {"no video", {.rewardedVideoReady = false}, "No video is ready right now."},
        {"a video that fails", {.rewardedVideoFails = true}, "The video could not be played."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HudLevel level("1B");
        publisher::StandInKit::Get().Configure(c.kit);
        level.Manager().allCoinsInLevel = 3;
        level.Manager().actualCoinsInLevel = 3;
        level.Saved().actualCoins = 10;
        level.Manager().WinGame();
        level.RunSeconds(2);
        level.Tap(DoubleCoins);
        level.RunFrames(1);
        EXPECT_EQ(level.Shown(AdLoading), !c.error) << "the loading popup waits for the video, or is gone";
        EXPECT_EQ(level.Shown(AdError), c.error != nullptr);
        if (c.error) {
            EXPECT_EQ(level.TextAt(AdError + std::string("/Panel/txMessage")), c.error);
        }
        EXPECT_EQ(level.Saved().actualCoins, 10) << "nothing is paid before the video has ended";
        level.RunSeconds(VideoSeconds + 0.1f);
        const eng::AudioSource* sound = audio::SoundManager::instance->asDoubleCoins.Get();
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->isPlaying(), !c.error);
        EXPECT_FALSE(level.Shown(AdLoading));
        EXPECT_EQ(level.ButtonAt(DoubleCoins).interactable, c.error != nullptr);
        EXPECT_EQ(level.StateOf(DoubleCoins) == "ButtonCoinsE_AdsBlock", !c.error);
        EXPECT_EQ(level.StateOf(NextButton) == "ButtonCoinIdleEndGame", !c.error);
        level.RunSeconds(1);
        EXPECT_EQ(level.Saved().actualCoins, c.error ? 10 : 13);
        EXPECT_EQ(level.TextAt("Canvas/WinHud/txCoinsInLevel"), c.error ? "3" : "6");
        EXPECT_EQ(level.TextAt("Canvas/WinHud/Balance/txActualCoins"), std::to_string(level.Saved().actualCoins));
        EXPECT_EQ(level.Object("Canvas/WinHud/Glow").GetComponent<eng::Animator>()->enabled(), c.error != nullptr)
            << "the panel's shine stops when the count-up ends";
    }
}

TEST(WinPanel, AFirstWinCountsTheNewDiamondOnThePanel) {
    HudLevel level("1A");
    level.Manager().WinGame();
    level.RunSeconds(1.7f);
    EXPECT_EQ(level.StateOf("Canvas/WinHud/Diamonds"), "Active");
    level.RunSeconds(0.3f);
    EXPECT_EQ(level.TextAt("Canvas/WinHud/Diamonds/txYouHaveDimond"), "1");
}

// A sub-level whose diamond was won earlier in the run greys the badge that promises one.
TEST(WinPanel, TheDiamondBadgeIsGreyWhenTheSubLevelsDiamondIsTaken) {
    for (bool taken : {false, true}) {
        HudLevel level("1B", [taken](const std::vector<eng::GameObject*>& roots) {
            for (eng::GameObject* root : roots)
                if (auto* manager = root->GetComponent<board::GameManager>()) manager->soLogoHaybolt->dimond[1] = taken;
        });
        const std::string plus = "Canvas/WinHud/Diamonds/Plus";
        const eng::Color badge = level.Object(plus + "/icon").GetComponent<eng::UiImage>()->color;
        const eng::Color background = level.Object(plus).GetComponent<eng::UiImage>()->color;
        const eng::Color text = level.Object(plus + "/txDimondPlus").GetComponent<eng::Text>()->color;
        if (taken) {
            EXPECT_EQ(badge, (eng::Color{0.45f, 0.45f, 0.45f, 1}));
            EXPECT_EQ(background, (eng::Color{0.7f, 0.7f, 0.7f, 1}));
            EXPECT_EQ(text, (eng::Color{0.6f, 0.6f, 0.6f, 1}));
        } else {
            EXPECT_NE(badge, (eng::Color{0.45f, 0.45f, 0.45f, 1}));
            EXPECT_NE(background, (eng::Color{0.7f, 0.7f, 0.7f, 1}));
        }
    }
}

TEST(WinPanel, TheSubLevelMarkerShowsWhereTheLevelStandsAndThatItIsDone) {
    HudLevel level("1C");
    EXPECT_EQ(level.StateOf("Canvas/HUD/MarkSubFases"), "BGToggleSubFasesIdle3");
    level.Manager().WinGame();
    EXPECT_EQ(level.StateOf("Canvas/HUD/MarkSubFases"), "BGToggleSubFaseEnd3");
    level.Hud().AnimLevelHud(0.5f);
    level.RunSeconds(0.4f);
    EXPECT_EQ(level.StateOf("Canvas/HUD/MarkSubFases"), "BGToggleSubFaseEnd3");
    level.RunSeconds(0.2f);
    EXPECT_EQ(level.StateOf("Canvas/HUD/MarkSubFases"), "BGToggleSubFasesIdle3");
}

} // namespace
} // namespace test
