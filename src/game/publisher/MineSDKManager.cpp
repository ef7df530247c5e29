#include "game/publisher/MineSDKManager.h"

#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"
#include "game/publisher/MainThreadWorker.h"
#include "game/publisher/PublisherKit.h"

namespace publisher {

MUD_COMPONENT(MineSDKManager) {}

void MineSDKManager::Awake() {
    if (!Instance) Instance = this;
}

void MineSDKManager::ShowBanner(const std::string& id) { PublisherKit::Get().ShowBanner(id); }

void MineSDKManager::ShowInters() { PublisherKit::Get().ShowInterstitial(); }

void MineSDKManager::ShowBigNative() { PublisherKit::Get().ShowBigNative(); }

void MineSDKManager::ShowHiddenVideo() {
    PublisherKit::Get().ShowHiddenVideo();
    eng::Log::Debug("特殊激励视频播放");
}

void MineSDKManager::ShowReward(Reward action, Missed missed) {
    PublisherKit& kit = PublisherKit::Get();
    const MainThreadWorker* worker = MainThreadWorker::instance.Get();
    if (!worker) {
        eng::Log::Error("no main-thread worker in the scene to hear a rewarded video: none is shown");
        Miss(missed, RewardMissed::Failed);
        return;
    }
    if (!kit.IsRewardedVideoReady()) {
        Miss(missed, RewardMissed::NoVideo);
        return;
    }
    // The kit may answer from any thread, and a reward changes the scene: the answer goes to the
    // main thread's queue. The queue is held rather than the worker, so an answer that comes once
    // the scene has gone is dropped with it.
    kit.SetRewardedVideoResultHandler(
        [action = std::move(action), missed = std::move(missed), jobs = worker->queue()](const std::string& code) {
            jobs->Add([action, missed, code] { Answer(action, missed, code); });
        });
    kit.ShowRewardedVideo();
}

void MineSDKManager::Answer(const Reward& action, const Missed& missed, const std::string& code) {
    if (code == PublisherKit::RewardEarned) {
        if (action) action();
        return;
    }
    Miss(missed, code == PublisherKit::ClosedEarly ? RewardMissed::Closed : RewardMissed::Failed);
}

void MineSDKManager::Miss(const Missed& missed, RewardMissed why) {
    if (missed) missed(why);
}

} // namespace publisher
