#pragma once
// The one wrapper through which game code asks for advertisements. It keeps no state (the kit
// holds the one rewarded-video handler), so its operations are static and serve even before the
// scene's wrapper object has woken; Instance is that object.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace publisher {

// Why a rewarded request brought no reward.
enum class RewardMissed {
    NoVideo, // none was ready: nothing was shown
    Closed,  // the player closed the video before its end
    Failed,  // the video did not play through
};

class MineSDKManager : public eng::Component {
public:
    static constexpr const char* MainBanner = "0";

    using Reward = std::function<void()>;
    using Missed = std::function<void(RewardMissed)>;

    static inline eng::Handle<MineSDKManager> Instance;

    void Awake() override;

    static void ShowBanner(const std::string& id);
    static void ShowInters();
    static void ShowBigNative();
    static void ShowHiddenVideo();
    // Plays a rewarded video when one is ready and calls action on the main thread once it has been
    // watched to the end. Otherwise action is never called, and missed hears why, on the main thread
    // too: the caller knows what was waiting for the video (a countdown, a popup) and lets it go.
    static void ShowReward(Reward action, Missed missed = {});

private:
    static void Answer(const Reward& action, const Missed& missed, const std::string& code);
    static void Miss(const Missed& missed, RewardMissed why);
};

} // namespace publisher
