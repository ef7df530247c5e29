#pragma once
// Mixes the sounds the audio model starts into the sound card's stereo stream. Each voice reads
// its clip at its pitch (a pitch of 2 plays an octave up in half the time; 0 holds the sound where
// it is), at its volume, looping or not; a paused voice is silent and goes on where it stopped.
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng {

class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate) : outputRate_(outputRate) {}

    void Play(const VoiceStart& start);
    void Stop(int voice);
    void Pause(int voice);
    void Resume(int voice);
    void SetVolume(int voice, float volume);
    void SetPitch(int voice, float pitch);
    void SetLoop(int voice, bool loop);

    // Adds every voice into interleaved stereo frames and moves the voices on; a voice that has
    // reached the end of its clip without looping is dropped.
    void Mix(float* stereo, int frames);
    size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        int id = 0;
        std::shared_ptr<const AudioClipData> clip;
        double position = 0; // in the clip's samples
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };
    Voice* Find(int voice);
    float SampleAt(const Voice& voice) const;

    int outputRate_;
    std::vector<Voice> voices_;
};

} // namespace eng
