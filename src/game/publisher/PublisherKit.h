#pragma once
// The publisher's kit as the game reaches it: its sign-in reports, the advertisements it shows and
// the channel on which it announces them. The kit belongs to the platform: the engine part that
// implements this interface is the kit.
#include <functional>
#include <string>

#include "game/publisher/AdEventChannel.h"

namespace publisher {

// The kit's six sign-in and initialisation reports.
struct SignInListener {
    std::function<void()> initialised;
    std::function<void()> initialisationFailed;
    std::function<void()> signedIn;
    std::function<void()> signInFailed;
    std::function<void()> accountSwitched;
    std::function<void()> signedOut;
};

class PublisherKit {
public:
    using ResultHandler = std::function<void(const std::string& code)>;
    // The rewarded video's result codes: the reward was earned, or the player closed the video
    // before its end; any other code is a video that failed.
    static constexpr const char* RewardEarned = "1";
    static constexpr const char* ClosedEarly = "0";

    static PublisherKit& Get();

    virtual ~PublisherKit() = default;

    // Reports that happened before a listener was set are delivered to it when it is set.
    virtual void SetSignInListener(SignInListener listener) = 0;
    virtual bool signedIn() const = 0;
    virtual void SetSignedIn(bool value) = 0;

    virtual bool IsRewardedVideoReady() = 0;
    // One slot: the latest handler replaces any earlier one. It is called once when a video ends,
    // possibly from a thread of the kit's own.
    virtual void SetRewardedVideoResultHandler(ResultHandler handler) = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void ShowBanner(const std::string& id) = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowBigNative() = 0;
    // Plays the kit's hidden video; nothing is reported back.
    virtual void ShowHiddenVideo() = 0;
    virtual AdEventChannel& adEvents() = 0;
};

} // namespace publisher
