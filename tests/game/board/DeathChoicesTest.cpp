// The ways on after a death: the paid retry, the retry after a rewarded video, back to sub-level 1,
// the paid skip, and the reset of the skip offer.
#include "game/board/LevelLoopTest.h"

#include <functional>

#include "game/board/SOLogoHaybolt.h"
#include "game/data/JsonLoad.h"
#include "game/publisher/StandInKit.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

using board::GameManager;

std::string LevelScene(const std::string& rest) { return std::string(GameManager::LevelScenePrefix) + rest; }

class DeathChoicesTest : public LevelLoopTest {
protected:
    // Dead in sub-level 2 of level 4 (retry price 2 diamonds, skip price 4) with this many diamonds.
    void DieWith(int diamonds) {
        Play(4, 2);
        Saved().diamond = diamonds;
        Die();
    }
    bool Loading() const { return hud->goLoadScream->activeSelf(); }
    // Through a local copy of the manager: GCC 12's vptr check miscompiles a call through a member
    // function pointer on an object reached through the fixture's own fields.
    void Choose(void (GameManager::*choice)()) {
        GameManager* const target = manager;
        (target->*choice)();
    }
};

TEST_F(DeathChoicesTest, APaidChoiceWithItsPriceChargesItUnlocksTheSkipAndLoadsItsScene) {
    struct Case {
        const char* what;
        void (GameManager::*choice)();
        int diamonds, left;
        std::string scene;
    } cases[] = {
        {"retry with exactly its price", &GameManager::AfterDeathSelectContinue, 2, 0, LevelScene("4B")},
        {"retry with more", &GameManager::AfterDeathSelectContinue, 5, 3, LevelScene("4B")},
        {"skip with exactly its price", &GameManager::ButtonNextScene, 4, 0, LevelScene("4C")},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        progress->boolNextLevel = false;
        DieWith(c.diamonds);
        Choose(c.choice);
        const int left = Saved().diamond;
        EXPECT_EQ(left, c.left) << c.what;
        EXPECT_TRUE(Loading()) << c.what;
        EXPECT_FALSE(hud->desabledTime) << c.what << ": the countdown goes on";
        EXPECT_TRUE(progress->boolNextLevel) << c.what;
        EXPECT_EQ(progress->lockedLevel, 2) << c.what;
        RunSeconds(0.76f);
        EXPECT_EQ(Scene(), "Level under test") << c.what << ": loaded early";
        ASSERT_TRUE(RunUntilSceneChange(0.06f)) << c.what;
        EXPECT_EQ(Scene(), c.scene) << c.what;
    }
}

TEST_F(DeathChoicesTest, APaidChoiceTooDearDoesNothing) {
    using Choice = void (GameManager::*)();
    const Choice choices[] = {&GameManager::AfterDeathSelectContinue, &GameManager::ButtonNextScene};
    for (Choice choice : choices) {
        engine().UnloadScene();
        progress->boolNextLevel = false;
        DieWith(1);
        Choose(choice);
        EXPECT_EQ(Saved().diamond, 1);
        EXPECT_FALSE(Loading());
        EXPECT_TRUE(hud->desabledTime);
        EXPECT_FALSE(progress->boolNextLevel);
        EXPECT_FALSE(RunUntilSceneChange(2));
    }
}

// However often the player presses during the delay, and whatever else they press after it, the
// first choice accepted is charged once and is the one taken.
TEST_F(DeathChoicesTest, OnlyTheFirstAcceptedChoiceIsChargedAndTaken) {
    DieWith(20);
    manager->AfterDeathSelectContinue();
    manager->AfterDeathSelectContinue();
    RunSeconds(0.3f);
    manager->AfterDeathSelectContinue();
    manager->ButtonNextScene();
    manager->AfterDeathSelectX(0.1f);
    manager->AsdRevive();
    EXPECT_EQ(Saved().diamond, 18);
    EXPECT_FALSE(hud->IsAds) << "no video is asked for once a choice is taken";
    ASSERT_TRUE(RunUntilSceneChange(1));
    EXPECT_EQ(Scene(), LevelScene("4B"));
}

TEST_F(DeathChoicesTest, GivingUpLoadsTheFirstSubLevelWithTheLoadingScreenJustBefore) {
    DieWith(20);
    manager->AfterDeathSelectX(1.2f);
    EXPECT_FALSE(hud->desabledTime);
    RunSeconds(0.76f);
    EXPECT_FALSE(Loading());
    RunSeconds(0.06f);
    EXPECT_TRUE(Loading());
    manager->AfterDeathSelectContinue();
    RunSeconds(0.34f);
    EXPECT_EQ(Scene(), "Level under test");
    EXPECT_EQ(Saved().diamond, 20) << "the retry came after the choice to give up";
    ASSERT_TRUE(RunUntilSceneChange(0.06f));
    EXPECT_EQ(Scene(), LevelScene("4A"));
}

// A revive through a rewarded video: the death screen's countdown holds while it plays, and only a
// video watched to the end retries, for free.
TEST_F(DeathChoicesTest, TheVideoRetryPaysOutOnlyForAVideoWatchedToTheEnd) {
    struct Case {
        const char* what;
        publisher::StandInKitSettings settings;
        bool closesEarly;
        bool holdsWhilePlaying, retried;
    } cases[] = {
        {"watched to the end", {.rewardedVideoSeconds = VideoSeconds}, false, true, true},
        {"closed early", {.rewardedVideoSeconds = VideoSeconds}, true, true, false},
        {"no video ready", {.rewardedVideoReady = false}, false, false, false},
        {"video fails", {.rewardedVideoFails = true}, false, false, false},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        progress->boolNextLevel = false;
        publisher::StandInKit::Get().Configure(c.settings);
        DieWith(3);
        manager->AsdRevive();
        RunFrames(1);
        EXPECT_EQ(hud->IsAds, c.holdsWhilePlaying) << c.what;
        RunSeconds(1);
        if (c.closesEarly) publisher::StandInKit::Get().CloseRewardedVideo();
        EXPECT_EQ(Saved().diamond, 3) << c.what << ": a video retry is free";
        const bool left = RunUntilSceneChange(VideoSeconds + 1);
        EXPECT_EQ(left, c.retried) << c.what;
        if (left) {
            EXPECT_EQ(Scene(), LevelScene("4B")) << c.what;
            EXPECT_TRUE(progress->boolNextLevel) << c.what;
        } else {
            EXPECT_FALSE(hud->IsAds) << c.what << ": the countdown is let go again";
            EXPECT_EQ(Saved().diamond, 3) << c.what;
        }
    }
}

TEST_F(DeathChoicesTest, TheSkipOfferResetClearsOnlyTheOfferOfThisSubLevel) {
    struct Case {
        int subLevel, lockedLevel;
        bool active;
        bool boolNextLevel;
        int lockedAfter;
        bool coinsCleared;
    } cases[] = {
        {2, 2, false, false, 0, false},
        {2, 2, true, true, 0, false},
        {2, 1, false, true, 1, false},
        {3, 1, false, true, 1, true},
    };
    for (const Case& c : cases) {
        engine().UnloadScene();
        Play(4, c.subLevel);
        progress->boolNextLevel = true;
        progress->lockedLevel = c.lockedLevel;
        progress->countCoinslv2[0] = true;
        manager->BoolResetSoLogoHaybolt(c.active);
        EXPECT_EQ(progress->boolNextLevel, c.boolNextLevel) << c.subLevel << "/" << c.lockedLevel;
        EXPECT_EQ(progress->lockedLevel, c.lockedAfter) << c.subLevel << "/" << c.lockedLevel;
        EXPECT_EQ(progress->countCoinslv2[0], !c.coinsCleared) << c.subLevel << "/" << c.lockedLevel;
    }
}

} // namespace
} // namespace test
