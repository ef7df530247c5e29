/*
 * Plays the part of the publisher's kit without an ad network: it reports sign-in, announces ads
 * on a channel and runs a rewarded video as a timer. StartUp runs once, on first need, so
 * Configure must come before it to shape the start-up reports. Reports wait in a list until there
 * is a listener. AfterUpdate sends out the waiting ad announcements and ends a video whose time is
 * up, and the video's result goes to the one handler in the slot.
 */
#include "game/publisher/StandInKit.h"

#include <algorithm>
#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Log.h"

namespace publisher {

namespace {
[[maybe_unused]] const bool standInKitRegistered =
    eng::RegisterSubsystem(600, [] { return std::make_unique<StandInKit>(); });
} // namespace

StandInKit& StandInKit::Get() { return eng::Engine::Get().System<StandInKit>(); }

void StandInKit::Configure(const StandInKitSettings& newSettings) {
    kitSettings = newSettings;
    configured = true;
}

void StandInKit::StartUp() {
    if (started) return;
    // Set before any report goes out, so a handler that calls back into the kit cannot start it a
    // second time.
    started = true;
    std::vector<std::string> errors;
    if (!configured) kitSettings = StandInKitSettings::Read(eng::Assets::ContentDir() / StandInKitSettings::FileName, errors);
    for (const std::string& error : errors) eng::Log::Error(error);
    // A kit whose own settings are broken does not come up, as a real one with a broken set-up.
    initialised = errors.empty() && !kitSettings.initialisationFails;
    if (!initialised) {
        Send(Report::InitialisationFailed);
        return;
    }
    Send(Report::Initialised);
    // A failed sign-in leaves initialised true, so ads stay available.
    Send(kitSettings.signInFails ? Report::SignInFailed : Report::SignedIn);
}

bool StandInKit::Available() {
    StartUp();
    return initialised;
}

void StandInKit::SetSignInListener(SignInListener newListener) {
    listener = std::move(newListener);
    hasListener = true;
    // If this call starts the kit, Send delivers the reports directly, as hasListener is already
    // set. If an ad request started it earlier, they are waiting in undelivered.
    StartUp();
    std::vector<Report> held;
    // Emptied before delivery, so a handler that sets a listener again does not cause the same
    // reports to be delivered twice.
    held.swap(undelivered);
    for (Report report : held) Deliver(report);
}

void StandInKit::Send(Report report) {
    if (hasListener)
        Deliver(report);
    else
        undelivered.push_back(report);
}

void StandInKit::Deliver(Report report) const {
    const std::function<void()>* handler = nullptr;
    switch (report) {
    case Report::Initialised: handler = &listener.initialised; break;
    case Report::InitialisationFailed: handler = &listener.initialisationFailed; break;
    case Report::SignedIn: handler = &listener.signedIn; break;
    case Report::SignInFailed: handler = &listener.signInFailed; break;
    case Report::AccountSwitched: handler = &listener.accountSwitched; break;
    case Report::SignedOut: handler = &listener.signedOut; break;
    }
    if (*handler) (*handler)();
}

void StandInKit::SwitchAccount() {
    if (Available()) Send(Report::AccountSwitched);
}

void StandInKit::SignOut() {
    if (Available()) Send(Report::SignedOut);
}

bool StandInKit::IsRewardedVideoReady() { return Available() && kitSettings.rewardedVideoReady; }

void StandInKit::ShowRewardedVideo() {
    if (playing) return; // one video at a time: the handler in the slot hears how it ends
    if (!IsRewardedVideoReady() || kitSettings.rewardedVideoFails) {
        Answer(PlayFailed);
        return;
    }
    playing = true;
    // Measured in game time: a 5 s video started at 12 ends in the first AfterUpdate at 17 or
    // later.
    videoEnd = eng::Time::time() + kitSettings.rewardedVideoSeconds;
    Announce(AdEvent::VideoShown);
}

float StandInKit::rewardedVideoSecondsLeft() const {
    return playing ? static_cast<float>(std::max(0.0, videoEnd - eng::Time::time())) : 0.0f;
}

void StandInKit::CloseRewardedVideo() {
    if (playing) EndVideo(ClosedEarly);
}

void StandInKit::AfterUpdate(float) {
    // The swap empties the waiting list before listeners run, so what they add to it goes out on a
    // later frame and leaves this loop undisturbed.
    announcing.swap(announcements);
    for (AdEvent event : announcing) channel.Announce(event);
    announcing.clear();
    if (playing && eng::Time::time() >= videoEnd) EndVideo(RewardEarned);
}

void StandInKit::EndVideo(const std::string& code) {
    // Cleared first, so whoever hears the answer finds no video playing.
    playing = false;
    Answer(code);
}

// A real kit answers from a thread of its own. Waiting for that thread keeps a run repeatable: the
// answer has been handed over before the frame goes on.
void StandInKit::Answer(const std::string& code) const {
    if (!resultHandler) return;
    // The calling thread is blocked in join until the handler returns, so a handler must not wait
    // for work on that thread; queueing a job is enough.
    std::thread reporter(resultHandler, code);
    reporter.join();
}

// The stand-in has one banner placement, whatever the identifier.
void StandInKit::ShowBanner(const std::string&) {
    if (Available()) Announce(AdEvent::BannerShown);
}

void StandInKit::ShowInterstitial() {
    if (Available()) Announce(AdEvent::InterstitialShown);
}

void StandInKit::ShowBigNative() {
    if (Available()) Announce(AdEvent::BigNativeShown);
}

void StandInKit::ShowHiddenVideo() {
    if (Available()) Announce(AdEvent::HiddenVideoShown);
}

} // namespace publisher
