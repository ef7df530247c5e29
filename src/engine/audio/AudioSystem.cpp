/*
 * Keeps one voice for each sound under way and moves it through delay, playing and end by game
 * time. Start only queues a voice; EndFrame advances it, drops it if finished, and otherwise
 * introduces it to the output or passes on changed settings. The started flag tells whether the
 * output knows a voice, and Stop, Pause and UnPause send nothing for one it does not know.
 * Settings are read from the source through a plain pointer, so a source must be stopped before it
 * goes away.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
[[maybe_unused]] const bool audioSystemRegistered = RegisterSubsystem(40, [] { return std::make_unique<AudioSystem>(); });

constexpr float MaxPitch = 3;
// Game time adds up frame steps in floating point: a delay that ends within this of a frame
// ends on that frame, not one frame late.
constexpr double WaitTolerance = 1e-6;
} // namespace

AudioSystem::AudioSystem() : output_(std::make_unique<AudioRecorder>()) {}

AudioSystem& AudioSystem::Get() { return Engine::Get().System<AudioSystem>(); }

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    // The new output knows none of the voices, so the next EndFrame plays each one that is due
    // again from its current time. A paused voice waits until it is unpaused.
    for (Voice& v : voices_) v.started = false;
}

AudioRecorder* AudioSystem::recorder() const { return dynamic_cast<AudioRecorder*>(output_.get()); }

float AudioSystem::VolumeOf(const Voice& voice) {
    if (voice.source->mute) return 0;
    // The source's volume is clamped before scaling as well as after: volume 2 with scale 0.5
    // gives 0.5, not 1, and volume 0.5 with scale 3 gives 1.
    return std::clamp(std::clamp(voice.source->volume, 0.0f, 1.0f) * voice.volumeScale, 0.0f, 1.0f);
}

float AudioSystem::PitchOf(const Voice& voice) { return std::clamp(voice.source->pitch, 0.0f, MaxPitch); }

bool AudioSystem::LoopsOf(const Voice& voice) { return !voice.oneShot && voice.source->loop; }

void AudioSystem::Start(AudioSource& source, std::shared_ptr<const AudioClipData> clip, float delay,
                        float volumeScale, bool oneShot) {
    // A source has at most one voice that is not a one-shot, so a new start replaces it, even if
    // it was paused or still waiting. One-shots pile up freely.
    if (!oneShot) {
        auto main = std::find_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return v.source == &source && !v.oneShot; });
        if (main != voices_.end()) {
            StopVoice(*main);
            voices_.erase(main);
        }
    }
    Voice& voice = voices_.emplace_back();
    voice.id = nextVoice_++;
    voice.source = &source;
    voice.clip = std::move(clip);
    voice.oneShot = oneShot;
    voice.volumeScale = volumeScale;
    voice.clock = Time::time();
    // A negative delay counts as none; Finished and EndFrame test for a wait of exactly 0.
    voice.wait = std::max(delay, 0.0f);
}

void AudioSystem::Stop(const AudioSource& source) {
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source != &source) return false;
        StopVoice(v);
        return true;
    });
}

void AudioSystem::Pause(const AudioSource& source) {
    for (Voice& v : voices_) {
        if (v.source != &source || v.paused) continue;
        // Credits the time up to now while the voice still counts as running; once paused is set,
        // Advance only moves the clock.
        Advance(v, Time::time());
        v.paused = true;
        if (v.started) output_->Pause(v.id);
    }
}

void AudioSystem::UnPause(const AudioSource& source) {
    for (Voice& v : voices_) {
        if (v.source != &source || !v.paused) continue;
        v.paused = false;
        // Time spent paused must not count towards the delay or the position.
        v.clock = Time::time();
        if (v.started) output_->Resume(v.id);
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == &source && !v.paused; });
}

float AudioSystem::TimeOf(const AudioSource& source) const {
    for (const Voice& v : voices_)
        if (v.source == &source && !v.oneShot) return v.time;
    return 0;
}

void AudioSystem::Advance(Voice& voice, double now) {
    double elapsed = std::max(0.0, now - voice.clock);
    voice.clock = now;
    if (voice.paused) return;
    if (voice.wait > 0) {
        voice.wait -= elapsed;
        if (voice.wait > WaitTolerance) return;
        // The part of the step beyond the delay already plays: with 0.01 s left and a step of 0.03
        // s, the clip moves on by 0.02 s times the pitch.
        elapsed = std::max(0.0, -voice.wait);
        voice.wait = 0;
    }
    voice.time += static_cast<float>(elapsed) * PitchOf(voice);
    const float length = voice.clip->Length();
    // A loop carries its overshoot into the next pass: 2.3 s in a 1 s clip becomes 0.3 s. The
    // length test keeps fmod from dividing by zero on an empty clip.
    if (LoopsOf(voice) && length > 0) voice.time = std::fmod(voice.time, length);
}

bool AudioSystem::Finished(const Voice& voice) {
    // An empty clip that does not loop is finished as soon as its delay is over.
    return voice.wait == 0 && !LoopsOf(voice) && voice.time >= voice.clip->Length();
}

void AudioSystem::Begin(Voice& voice) {
    voice.started = true;
    // What was sent is remembered so that Sync can tell the output about changes only.
    voice.sentVolume = VolumeOf(voice);
    voice.sentPitch = PitchOf(voice);
    voice.sentLoop = LoopsOf(voice);
    output_->Play({voice.id, voice.clip, voice.sentVolume, voice.sentPitch, voice.sentLoop, voice.time});
}

void AudioSystem::Sync(Voice& voice) {
    if (const float volume = VolumeOf(voice); volume != voice.sentVolume) output_->SetVolume(voice.id, voice.sentVolume = volume);
    if (const float pitch = PitchOf(voice); pitch != voice.sentPitch) output_->SetPitch(voice.id, voice.sentPitch = pitch);
    if (const bool loop = LoopsOf(voice); loop != voice.sentLoop) output_->SetLoop(voice.id, voice.sentLoop = loop);
}

void AudioSystem::StopVoice(const Voice& voice) {
    if (voice.started) output_->Stop(voice.id);
}

void AudioSystem::EndFrame() {
    const double now = Time::time();
    std::erase_if(voices_, [&](Voice& v) {
        Advance(v, now);
        // Tested before Begin, so a sound whose whole length has already passed ends without the
        // output ever hearing of it.
        if (Finished(v)) {
            StopVoice(v);
            return true;
        }
        if (v.started)
            Sync(v);
        else if (!v.paused && v.wait == 0)
            Begin(v);
        return false;
    });
}

} // namespace eng
