// The win panel of the shipped level base: its tap guard, the advertisement button's animations,
// the doubled coins and the plus-one-diamond badge.
#include <gtest/gtest.h>

#include "game/board/GameManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/data/Valores.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/HudLevel.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

constexpr const char* NextButton = "Canvas/WinHud/btNext";
constexpr const char* DoubleCoins = "Canvas/WinHud/btAdDoubleCoins";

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

TEST(WinPanel, DoublingTheCoinsBlocksItsButtonAndHighlightsNext) {
    HudLevel level("1B");
    level.Manager().allCoinsInLevel = 3;
    level.Manager().actualCoinsInLevel = 3;
    level.Saved().actualCoins = 10;
    level.Manager().WinGame();
    level.RunSeconds(2);
    level.Tap(DoubleCoins);
    EXPECT_FALSE(level.ButtonAt(DoubleCoins).interactable);
    EXPECT_EQ(level.StateOf(DoubleCoins), "ButtonCoinsE_AdsBlock");
    EXPECT_EQ(level.StateOf(NextButton), "ButtonCoinIdleEndGame");
    level.RunSeconds(1);
    EXPECT_EQ(level.TextAt("Canvas/WinHud/txCoinsInLevel"), "6");
    EXPECT_EQ(level.TextAt("Canvas/WinHud/Balance/txActualCoins"), std::to_string(level.Saved().actualCoins));
    EXPECT_FALSE(level.Object("Canvas/WinHud/Glow").GetComponent<eng::Animator>()->enabled())
        << "the panel's shine stops when the count-up ends";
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
