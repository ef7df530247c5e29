/*
 * Turns calls on the component into requests to the AudioSystem, which holds the playback state;
 * the source itself keeps only its settings. A start passes its gates in order: there is a clip,
 * the source is switched on, and the samples are made. Stopping, pausing and the queries go
 * straight through.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"

namespace eng {

MUD_COMPONENT(AudioSource) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("mute", &AudioSource::mute)
        .Op("Play", &AudioSource::Play)
        .Op("PlayDelayed", &AudioSource::PlayDelayed)
        .Op("Stop", &AudioSource::Stop)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause);
}

bool AudioSource::CanPlay() const {
    if (!isActiveAndEnabled()) Log::Warning("the audio source on '" + name() + "' is switched off and cannot play");
    return isActiveAndEnabled();
}

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!clip || !CanPlay()) return;
    // Must come before Start: an unmade clip has length 0, so one that does not loop would count
    // as finished at the frame's end and never reach the output.
    clip->Ready();
    AudioSystem::Get().Start(*this, clip, seconds, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClipData> shot, float volumeScale) {
    if (!shot || !CanPlay()) return;
    shot->Ready();
    AudioSystem::Get().Start(*this, std::move(shot), 0, volumeScale, true);
}

void AudioSource::Stop() { AudioSystem::Get().Stop(*this); }
void AudioSource::Pause() { AudioSystem::Get().Pause(*this); }
void AudioSource::UnPause() { AudioSystem::Get().UnPause(*this); }
bool AudioSource::isPlaying() const { return AudioSystem::Get().IsPlaying(*this); }
float AudioSource::time() const { return AudioSystem::Get().TimeOf(*this); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

// Voices keep a plain pointer to their source and read it at each frame's end, so they must be
// gone before the source is.
void AudioSource::OnDisable() { Stop(); }

} // namespace eng
