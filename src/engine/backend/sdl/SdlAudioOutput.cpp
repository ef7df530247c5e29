/*
 * Opens the sound device and feeds it from a VoiceMixer. If opening fails, open_ stays false and
 * the voice calls do nothing; otherwise Fill is hooked as SDL_mixer's music callback and turns
 * each mixed block of floats into 16-bit samples. The game's calls and the callback meet in
 * mixer_, so both take mutex_.
 */
#include "engine/backend/sdl/SdlAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/device/Log.h"

namespace eng {

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("no sound device (") + SDL_GetError() + "): the game runs silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    int rate = 44100;
    Uint16 format = 0;
    // The device may settle on another rate or channel count than asked for, so the mixer and Fill
    // go by what it reports.
    Mix_QuerySpec(&rate, &format, &channels_);
    if (format != AUDIO_S16SYS || channels_ < 1) {
        Log::Info("the sound device does not take 16-bit samples: the game runs silent");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    mixer_ = VoiceMixer(rate);
    open_ = true;
    // Hooked last: from here on Fill can run on the other thread, and it needs channels_ and the
    // mixer already set.
    Mix_HookMusic(&SdlAudioOutput::Fill, this);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (!open_) return;
    // Unhooked before the members go, as the callback holds a pointer to this object.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, unsigned char* stream, int bytes) {
    auto& output = *static_cast<SdlAudioOutput*>(self);
    const int channels = output.channels_;
    // On a stereo device 4096 bytes are 2048 samples, so 1024 frames.
    const int frames = bytes / static_cast<int>(sizeof(Sint16)) / channels;
    output.buffer_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    {
        std::lock_guard lock(output.mutex_);
        output.mixer_.Mix(output.buffer_.data(), frames);
    }
    auto* out = reinterpret_cast<Sint16*>(stream);
    for (int frame = 0; frame < frames; ++frame)
        for (int channel = 0; channel < channels; ++channel) {
            // The mixer's buffer has two samples a frame; device channels past the second repeat
            // the second.
            float sample = output.buffer_[static_cast<size_t>(2 * frame + std::min(channel, 1))];
            // Clamped before the cast, since a sum of voices beyond 1 would not fit in 16 bits.
            out[frame * channels + channel] = static_cast<Sint16>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        }
}

void SdlAudioOutput::Play(const VoiceStart& start) {
    WithMixer([&](VoiceMixer& m) { m.Play(start); });
}
void SdlAudioOutput::Stop(int voice) {
    WithMixer([&](VoiceMixer& m) { m.Stop(voice); });
}
void SdlAudioOutput::Pause(int voice) {
    WithMixer([&](VoiceMixer& m) { m.Pause(voice); });
}
void SdlAudioOutput::Resume(int voice) {
    WithMixer([&](VoiceMixer& m) { m.Resume(voice); });
}
void SdlAudioOutput::SetVolume(int voice, float volume) {
    WithMixer([&](VoiceMixer& m) { m.SetVolume(voice, volume); });
}
void SdlAudioOutput::SetPitch(int voice, float pitch) {
    WithMixer([&](VoiceMixer& m) { m.SetPitch(voice, pitch); });
}
void SdlAudioOutput::SetLoop(int voice, bool loop) {
    WithMixer([&](VoiceMixer& m) { m.SetLoop(voice, loop); });
}

} // namespace eng
