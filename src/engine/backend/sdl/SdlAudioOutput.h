#pragma once
// The audio model's sounds through SDL_mixer. Without a sound device (a build machine, a muted
// server) the game runs silent and says so once.
#include <mutex>

#include "engine/audio/AudioOutput.h"
#include "engine/backend/sdl/VoiceMixer.h"

namespace eng {

class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool silent() const { return !open_; }

    void Play(const VoiceStart& start) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;

private:
    static void Fill(void* self, unsigned char* stream, int bytes);
    // Changes to the voices, kept from the sound card's thread while it mixes; nothing when silent.
    template <class Change>
    void WithMixer(Change change) {
        if (!open_) return;
        std::lock_guard lock(mutex_);
        change(mixer_);
    }

    bool open_ = false;
    int channels_ = 2;
    std::mutex mutex_; // the mixer runs on the sound card's thread
    VoiceMixer mixer_{44100};
    std::vector<float> buffer_;
};

} // namespace eng
