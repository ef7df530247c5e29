// The rewarded-video handshake: the kit answers from a thread of its own, the answer is handled
// on the main thread, and a reward is paid only for a video watched to the end.
#include <gtest/gtest.h>

#include <optional>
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

namespace test {
namespace {

using publisher::MineSDKManager;
using publisher::RewardMissed;
using publisher::StandInKit;
using publisher::StandInKitSettings;

constexpr float VideoSeconds = 4;

// How a request goes: the kit's settings, and whether the player closes the video after a second.
struct Outcome {
    const char* name;
    StandInKitSettings settings;
    bool closesEarly;
    const char* code;                  // what the kit answers when it is asked to play
    bool videoShown;                   // the placeholder played
    std::optional<RewardMissed> missed; // none: rewarded
};

const std::vector<Outcome> Outcomes{
    {"watched to the end", {.rewardedVideoSeconds = VideoSeconds}, false, "1", true, std::nullopt},
    {"closed early", {.rewardedVideoSeconds = VideoSeconds}, true, StandInKit::ClosedEarly, true, RewardMissed::Closed},
    {"no video ready", {.rewardedVideoReady = false, .rewardedVideoSeconds = VideoSeconds}, false,
     StandInKit::PlayFailed, false, RewardMissed::NoVideo},
    {"video fails", {.rewardedVideoFails = true, .rewardedVideoSeconds = VideoSeconds}, false, StandInKit::PlayFailed,
     false, RewardMissed::Failed},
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

// The caller hears either the reward or why there is none, once, on the main thread; with no
// video ready it hears so at once, while the kit's answers wait for the next frame.
TEST(RewardedVideoTest, TheRequestIsAnsweredOnTheMainThreadWithTheRewardOrWhyThereIsNone) {
    for (const Outcome& outcome : Outcomes) {
        SCOPED_TRACE(outcome.name);
        PublisherLevel level(outcome.settings);
        int rewards = 0;
        std::vector<RewardMissed> missed;
        bool onMainThread = true;
        MineSDKManager::ShowReward(
            [&] {
                ++rewards;
                onMainThread = onMainThread && level.MainThread();
            },
            [&](RewardMissed why) {
                missed.push_back(why);
                onMainThread = onMainThread && level.MainThread();
            });
        EXPECT_EQ(missed.empty(), outcome.settings.rewardedVideoReady);
        level.RunFrames(1);
        const bool videoShown = level.views[2]->activeSelf();
        Watch(level, outcome);
        EXPECT_EQ(videoShown, outcome.videoShown);
        EXPECT_EQ(rewards, outcome.missed ? 0 : 1);
        EXPECT_EQ(missed, outcome.missed ? std::vector<RewardMissed>{*outcome.missed} : std::vector<RewardMissed>{});
        EXPECT_TRUE(onMainThread);
    }
}

TEST(RewardedVideoTest, TheCoinControlPaysFifteenHundredOnlyForAWatchedVideo) {
    for (const Outcome& outcome : Outcomes) {
        SCOPED_TRACE(outcome.name);
        PublisherLevel level(outcome.settings);
        const int before = level.Coins();
        level.control->ShowReward();
        Watch(level, outcome);
        EXPECT_EQ(level.Coins(), before + (outcome.missed ? 0 : publisher::ShowAD::RewardCoins));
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
    const int before = level.Coins();
    int missed = 0;
    MineSDKManager::ShowReward(nullptr, [&](RewardMissed) { ++missed; });
    level.RunSeconds(VideoSeconds + 1);
    EXPECT_EQ(missed, 0);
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
    std::vector<RewardMissed> missed;
    MineSDKManager::ShowReward([] {}, [&](RewardMissed why) { missed.push_back(why); });
    level.RunFrames(1);
    EXPECT_FALSE(level.kit().rewardedVideoPlaying());
    EXPECT_EQ(missed, std::vector<RewardMissed>{RewardMissed::Failed});
    EXPECT_TRUE(level.log.Contains(eng::LogLevel::Error, "main-thread worker"));
}

} // namespace
} // namespace test
