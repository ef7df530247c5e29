#pragma once
// Where the sounds of the audio model go: the window's mixer, or the headless record. Every sound
// a source starts (its clip, or a one-shot over it) is a voice with its own id; the model decides
// when voices start, change and end, in game time, and tells the output.
#include <memory>

#include "engine/audio/AudioClipData.h"

namespace eng {

struct VoiceStart {
    int voice = 0;
    std::shared_ptr<const AudioClipData> clip;
    float volume = 1; // 0..1
    float pitch = 1;  // playback speed, 0..3; 0 holds the sound where it is
    bool loop = false;
    float offset = 0; // seconds into the clip
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const VoiceStart& start) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
};

} // namespace eng
