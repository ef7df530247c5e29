#pragma once
// Plays the audio sources in game time and tells the output (the window's mixer, or by default
// the headless recorder) what to do. A sound started during a frame goes out at the end of that
// frame with the volume and pitch the source has by then, so that code may start a source and set
// it up in the same step; later changes of volume, pitch and looping follow at each frame's end.
#include <memory>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Subsystem.h"

namespace eng {

class AudioSource;

class AudioSystem : public Subsystem {
public:
    AudioSystem();
    static AudioSystem& Get();

    // Sounds already under way carry on in the new output from where they are.
    void SetOutput(std::unique_ptr<AudioOutput> output);
    // The record of the headless output; null once a backend has taken over.
    AudioRecorder* recorder() const;

    // For the sources.
    void Start(AudioSource& source, std::shared_ptr<const AudioClipData> clip, float delay, float volumeScale,
               bool oneShot);
    void Stop(const AudioSource& source);
    void Pause(const AudioSource& source);
    void UnPause(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    float TimeOf(const AudioSource& source) const;

    void EndFrame() override;

private:
    struct Voice {
        int id = 0;
        const AudioSource* source = nullptr;
        std::shared_ptr<const AudioClipData> clip;
        bool oneShot = false;
        float volumeScale = 1;
        double clock = 0; // game time the voice has been advanced to
        double wait = 0;  // seconds of delay left
        float time = 0;   // seconds into the clip
        bool paused = false;
        bool started = false; // the output has it
        float sentVolume = 0, sentPitch = 0;
        bool sentLoop = false;
    };
    static float VolumeOf(const Voice& voice);
    static float PitchOf(const Voice& voice);
    static bool LoopsOf(const Voice& voice);
    static void Advance(Voice& voice, double now);
    static bool Finished(const Voice& voice);
    void Begin(Voice& voice);
    void Sync(Voice& voice);
    void StopVoice(const Voice& voice);

    std::vector<Voice> voices_;
    int nextVoice_ = 1;
    std::unique_ptr<AudioOutput> output_;
};

} // namespace eng
