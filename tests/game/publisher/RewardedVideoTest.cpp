// The rewarded-video handshake: the kit answers from a thread of its own, the answer is handled
// on the main thread, and a reward is paid only for a video watched to the end.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/ui/Text.h"
#include "game/publisher/MainThreadWorker.h"
#include "game/publisher/MineSDKManager.h"
#include "game/publisher/PublisherLevel.h"
#include "game/publisher/RewardedVideoView.h"
#include "game/publisher/ShowAD.h"
#include "game/publisher/StandInKit.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

using publisher::MineSDKManager;
using publisher::StandInKit;
using publisher::StandInKitSettings;

constexpr float VideoSeconds = 4;

// How a request goes: the kit's settings, and whether the player closes the video after a second.
struct Outcome {
    const char* name;
    StandInKitSettings settings;
    bool closesEarly;
    const char* code;     // what the kit answers when it is asked to play
    bool videoShown;      // the placeholder played
    bool rewarded;
};

const std::vector<Outcome> Outcomes{
    {"watched to the end", {.rewardedVideoSeconds = VideoSeconds}, false, "1", true, true},
    {"closed early", {.rewardedVideoSeconds = VideoSeconds}, true, StandInKit::ClosedEarly, true, false},
    {"no video ready", {.rewardedVideoReady = false, .rewardedVideoSeconds = VideoSeconds}, false,
     StandInKit::PlayFailed, false, false},
    {"video fails", {.rewardedVideoFails = true, .rewardedVideoSeconds = VideoSeconds}, false, StandInKit::PlayFailed,
     false, false},
};

// The player's part after the request, then time enough for any answer to be handled.
void Watch(PublisherLevel& level, const Outcome& outcome) {
    level.RunSeconds(1);
    if (outcome.closesEarly) level.views[2]->GetComponent<publisher::RewardedVideoView>()->Close();
    level.RunSeconds(VideoSeconds);
}

TEST(RewardedVideoTest, TheKitAnswersEachOutcomeWithItsCodeFromAnotherThread) {
    for (const Outcome& outcome : Outcomes) {
        SCOPED_TRACE(outcome.name);
        PublisherLevel level(outcome.settings);
        std::vector<std::string> codes;
        bool onMainThread = false;
        level.kit().SetRewardedVideoResultHandler([&](const std::string& code) {
            codes.push_back(code);
            onMainThread = level.MainThread();
        });
        level.kit().ShowRewardedVideo(); // asked with no video ready, it fails to play
        Watch(level, outcome);
        EXPECT_EQ(codes, std::vector<std::string>{outcome.code});
        EXPECT_FALSE(onMainThread);
    }
}

TEST(RewardedVideoTest, TheRequestIsAnsweredOnTheMainThreadAndRewardsOnlyAWatchedVideo) {
    for (const Outcome& outcome : Outcomes) {
        SCOPED_TRACE(outcome.name);
        PublisherLevel level(outcome.settings);
        level.hud->IsAds = true; // as the revive offer sets it
        int rewards = 0;
        bool onMainThread = true;
        MineSDKManager::ShowReward([&] {
            ++rewards;
            onMainThread = onMainThread && level.MainThread();
        });
        EXPECT_EQ(level.hud->IsAds, outcome.settings.rewardedVideoReady)
            << "only a kit with no video ready ends the request at once; its answers wait for the next frame";
        level.RunFrames(1);
        const bool videoShown = level.views[2]->activeSelf();
        Watch(level, outcome);
        EXPECT_EQ(videoShown, outcome.videoShown);
        EXPECT_EQ(rewards, outcome.rewarded ? 1 : 0);
        EXPECT_TRUE(onMainThread);
        EXPECT_EQ(level.hud->IsAds, outcome.rewarded) << "a reward leaves the flag to its action";
    }
}

TEST(RewardedVideoTest, TheCoinControlPaysFifteenHundredOnlyForAWatchedVideo) {
    for (const Outcome& outcome : Outcomes) {
        SCOPED_TRACE(outcome.name);
        PublisherLevel level(outcome.settings);
        const int before = level.Coins();
        level.control->ShowReward();
        Watch(level, outcome);
        const int paid = outcome.rewarded ? publisher::ShowAD::RewardCoins : 0;
        EXPECT_EQ(level.Coins(), before + paid);
        EXPECT_EQ(level.coinText->text, std::to_string(before + paid)) << "the coin display follows the balance";
    }
}

TEST(RewardedVideoTest, ASecondRequestWhileTheFirstIsOpenTakesTheAnswer) {
    PublisherLevel level({.rewardedVideoSeconds = VideoSeconds});
    std::vector<std::string> calls;
    MineSDKManager::ShowReward([&] { calls.push_back("first"); });
    level.RunSeconds(1);
    MineSDKManager::ShowReward([&] { calls.push_back("second"); });
    level.RunSeconds(2 * VideoSeconds);
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

TEST(RewardedVideoTest, AWatchedVideoWithoutAnActionChangesNothing) {
    PublisherLevel level({.rewardedVideoSeconds = VideoSeconds});
    level.hud->IsAds = true;
    const int before = level.Coins();
    MineSDKManager::ShowReward(nullptr);
    level.RunSeconds(VideoSeconds + 1);
    EXPECT_TRUE(level.hud->IsAds);
    EXPECT_EQ(level.Coins(), before);
}

// The answer was meant for a scene that has been unloaded: it must not reach into the next one.
TEST(RewardedVideoTest, AnAnswerThatComesAfterTheSceneHasGoneIsDropped) {
    PublisherLevel level({.rewardedVideoSeconds = VideoSeconds});
    int rewards = 0;
    MineSDKManager::ShowReward([&] { ++rewards; });
    level.RunSeconds(1);
    level.engine().UnloadScene();
    level.engine().CreateObject("MainThreadWorker").AddComponent<publisher::MainThreadWorker>();
    level.RunSeconds(VideoSeconds);
    EXPECT_FALSE(level.kit().rewardedVideoPlaying());
    EXPECT_EQ(rewards, 0);
}

TEST(RewardedVideoTest, WithoutAWorkerToHearTheAnswerNoVideoIsShown) {
    PublisherLevel level({.rewardedVideoSeconds = VideoSeconds});
    level.engine().DestroyNow(publisher::MainThreadWorker::instance->gameObject());
    level.hud->IsAds = true;
    MineSDKManager::ShowReward([] {});
    level.RunFrames(1);
    EXPECT_FALSE(level.kit().rewardedVideoPlaying());
    EXPECT_FALSE(level.hud->IsAds);
    EXPECT_TRUE(level.log.Contains(eng::LogLevel::Error, "main-thread worker"));
}

} // namespace
} // namespace test
