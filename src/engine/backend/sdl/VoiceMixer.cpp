/*
 * Keeps a list of playing voices and adds their samples into a stereo buffer. Play, Stop and the
 * setters edit that list by voice id; Mix walks it, reads the clips through SampleAt and moves the
 * positions on. Between calls a listed voice has a clip with samples and a position inside it,
 * which is what lets SampleAt index without checks.
 */
#include "engine/backend/sdl/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

VoiceMixer::Voice* VoiceMixer::Find(int voice) {
    auto found = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    return found == voices_.end() ? nullptr : &*found;
}

void VoiceMixer::Play(const VoiceStart& start) {
    // Stopping first keeps an id in the list at most once, and silences the old sound even when
    // the new one is refused below.
    Stop(start.voice);
    if (!start.clip || start.clip->samples.empty() || start.clip->sampleRate <= 0) return;
    Voice voice;
    voice.id = start.voice;
    voice.clip = start.clip;
    // The offset is in seconds: 0.5 at 44100 samples a second starts at sample 22050. A negative
    // one starts at 0.
    voice.position = std::max(0.0, static_cast<double>(start.offset) * start.clip->sampleRate);
    voice.volume = start.volume;
    voice.pitch = start.pitch;
    voice.loop = start.loop;
    // An offset past the end wraps when looping (2500 in a clip of 1000 samples starts at 500);
    // otherwise nothing is left to play.
    if (voice.loop) voice.position = std::fmod(voice.position, static_cast<double>(voice.clip->samples.size()));
    else if (voice.position >= static_cast<double>(voice.clip->samples.size())) return;
    voices_.push_back(std::move(voice));
}

void VoiceMixer::Stop(int voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void VoiceMixer::Pause(int voice) {
    if (Voice* v = Find(voice)) v->paused = true;
}

void VoiceMixer::Resume(int voice) {
    if (Voice* v = Find(voice)) v->paused = false;
}

void VoiceMixer::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void VoiceMixer::SetPitch(int voice, float pitch) {
    if (Voice* v = Find(voice)) v->pitch = pitch;
}

void VoiceMixer::SetLoop(int voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

// Linear interpolation between the two samples around the position; a looping clip's last sample
// leads back into its first.
float VoiceMixer::SampleAt(const Voice& voice) const {
    const std::vector<float>& samples = voice.clip->samples;
    const size_t count = samples.size();
    const auto index = static_cast<size_t>(voice.position);
    const float share = static_cast<float>(voice.position - static_cast<double>(index));
    // Without a loop the last sample is blended with itself, so reading never goes past the end.
    const size_t next = index + 1 < count ? index + 1 : (voice.loop ? 0 : index);
    return samples[index] * (1 - share) + samples[next] * share;
}

void VoiceMixer::Mix(float* stereo, int frames) {
    for (Voice& voice : voices_) {
        if (voice.paused) continue;
        const double count = static_cast<double>(voice.clip->samples.size());
        // Clip samples per output frame: a 22050 clip at pitch 2 on a 44100 output moves by 1. A
        // negative pitch counts as 0.
        const double step = static_cast<double>(std::max(voice.pitch, 0.0f)) * voice.clip->sampleRate / outputRate_;
        for (int frame = 0; frame < frames; ++frame) {
            const float sample = SampleAt(voice) * voice.volume;
            // Added, not stored: the caller decides what the buffer holds beforehand.
            stereo[2 * frame] += sample;
            stereo[2 * frame + 1] += sample;
            voice.position += step;
            if (voice.position < count) continue;
            if (!voice.loop) {
                voice.position = count; // finished: dropped below
                break;
            }
            // A remainder rather than one subtraction, as a single step may be longer than a short
            // clip.
            voice.position = std::fmod(voice.position, count);
        }
    }
    std::erase_if(voices_, [](const Voice& v) { return v.position >= static_cast<double>(v.clip->samples.size()); });
}

} // namespace eng
