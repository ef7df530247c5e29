#pragma once
// Our own stand-in for the publisher's kit, seen from the game as the real one: it initialises and
// signs in at start-up, announces banners, interstitials and native ads on its event channel (the
// advertisement manager shows placeholders for them) at the end of the frame they were asked for,
// as a real ad arrives a moment after its request, and plays a rewarded video as a placeholder
// for some seconds of game time before it answers, from a thread of its own, with "1" (watched to
// the end), "0" (closed early) or "-1" (failed to play). Its settings come from the content
// folder's publisher-kit.json, or from Configure.
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "game/publisher/PublisherKit.h"
#include "game/publisher/StandInKitSettings.h"

namespace publisher {

class StandInKit final : public PublisherKit, public eng::Subsystem {
public:
    static constexpr const char* PlayFailed = "-1";

    static StandInKit& Get();

    void SetSignInListener(SignInListener newListener) override;
    bool signedIn() const override { return login; }
    void SetSignedIn(bool value) override { login = value; }
    bool IsRewardedVideoReady() override;
    void SetRewardedVideoResultHandler(ResultHandler handler) override { resultHandler = std::move(handler); }
    void ShowRewardedVideo() override;
    void ShowBanner(const std::string& id) override;
    void ShowInterstitial() override;
    void ShowBigNative() override;
    void ShowHiddenVideo() override;
    AdEventChannel& adEvents() override { return channel; }

    // In place of the settings file. The kit starts up once, at the first call that needs it, with
    // the settings of that moment; the video settings apply from the next request on.
    void Configure(const StandInKitSettings& newSettings);

    bool rewardedVideoPlaying() const { return playing; }
    float rewardedVideoSecondsLeft() const;
    // The player closed the video's placeholder before the end.
    void CloseRewardedVideo();
    // What the kit's own account screens would report.
    void SwitchAccount();
    void SignOut();

    void AfterUpdate(float dt) override;

private:
    enum class Report { Initialised, InitialisationFailed, SignedIn, SignInFailed, AccountSwitched, SignedOut };

    void StartUp();
    // False when the kit did not initialise: it then shows nothing.
    bool Available();
    void Send(Report report);
    void Deliver(Report report) const;
    void Announce(AdEvent event) { announcements.push_back(event); }
    void EndVideo(const std::string& code);
    void Answer(const std::string& code) const;

    bool configured = false;
    bool started = false;
    bool initialised = false;
    bool login = false;
    StandInKitSettings kitSettings;
    bool hasListener = false;
    SignInListener listener;
    std::vector<Report> undelivered;
    ResultHandler resultHandler;
    bool playing = false;
    double videoEnd = 0;
    AdEventChannel channel;
    std::vector<AdEvent> announcements; // due at the end of the frame
    std::vector<AdEvent> announcing;    // those being told now; kept with its room between frames
};

} // namespace publisher
