#pragma once
// The headless output: mixes nothing and keeps a record of what the model told it, stamped with
// the game time, so that tests and the simulator can tell what was heard.
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace eng {

struct AudioEvent {
    enum class Kind { Play, Stop, Pause, Resume, Volume, Pitch, Loop };
    Kind kind = Kind::Play;
    int voice = 0;
    double time = 0;     // game time of the event
    std::string clip;    // Play: the clip's name
    float volume = 0;    // Play, Volume
    float pitch = 0;     // Play, Pitch
    bool loop = false;   // Play, Loop
    float offset = 0;    // Play: seconds into the clip
};

class AudioRecorder : public AudioOutput {
public:
    void Play(const VoiceStart& start) override;
    void Stop(int voice) override { Add(AudioEvent::Kind::Stop, voice); }
    void Pause(int voice) override { Add(AudioEvent::Kind::Pause, voice); }
    void Resume(int voice) override { Add(AudioEvent::Kind::Resume, voice); }
    void SetVolume(int voice, float volume) override { Add(AudioEvent::Kind::Volume, voice).volume = volume; }
    void SetPitch(int voice, float pitch) override { Add(AudioEvent::Kind::Pitch, voice).pitch = pitch; }
    void SetLoop(int voice, bool loop) override { Add(AudioEvent::Kind::Loop, voice).loop = loop; }

    const std::vector<AudioEvent>& events() const { return events_; }
    std::vector<AudioEvent> Plays() const;

private:
    AudioEvent& Add(AudioEvent::Kind kind, int voice);
    std::vector<AudioEvent> events_;
};

} // namespace eng
