#pragma once
// Sound clips synthesised from small JSON recipes, so the game ships its own sounds as text:
//
//   {"peak": 0.8, "layers": [
//     {"wave": "square", "frequency": 440, "endFrequency": 880, "start": 0, "duration": 0.2, "gain": 0.5,
//      "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.6, "release": 0.1}},
//     {"wave": "noise", "lowpass": 2000, "duration": 0.1, "envelope": {"attack": 0.005, "decay": 0.09}}]}
//
// wave is sine, square, triangle, saw or noise; tones sweep linearly from frequency to endFrequency;
// noise is white, or low-passed at lowpass Hz. start (default 0) and duration are in seconds, gain
// defaults to 1. Without an envelope a layer plays at full gain throughout; an envelope rises over
// attack, falls to sustain (default 0, so attack and decay alone make a percussive hit) over decay,
// and fades to silence over the last release seconds. Layers are mixed; with a peak the mix is scaled
// so its loudest sample has that level, otherwise it is clipped to -1..1.
#include "engine/audio/AudioClipData.h"
#include "engine/io/JsonRecord.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class ClipRecipe {
public:
    static constexpr int SampleRate = 44100;
    // A guard against a mistyped duration eating the memory; no sound of the game comes near it.
    static constexpr float MaxLength = 120.0f;

    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    struct Envelope {
        float attack = 0.0f;
        float decay = 0.0f;
        float sustain = 0.0f;
        float release = 0.0f;
        // Level at time seconds into a layer of the given duration.
        float At(float time, float duration) const;
    };

    struct Layer {
        Wave wave = Wave::Sine;
        float frequency = 0.0f;
        float endFrequency = 0.0f;
        float lowpass = 0.0f; // 0: white noise
        float start = 0.0f;
        float duration = 0.0f;
        float gain = 1.0f;
        std::optional<Envelope> envelope;
    };

    std::vector<Layer> layers;
    std::optional<float> peak;

    // Nothing when the recipe is wrong (or the record already holds an error, such as a file that
    // could not be read); error then holds one message naming the source and the key.
    [[nodiscard]] static std::optional<ClipRecipe> Parse(JsonRecord record, std::string* error);
    AudioClipData Synthesize(std::string name) const;
    // A clip that is synthesised the first time it plays (AudioClipData::Ready).
    AudioClipData Later(std::string name) const;

    // Whether clips loaded as content are synthesised when they load (the default: a simulator
    // run then makes nothing while it plays) or the first time they play (a window, whose first
    // picture should not wait for every sound of the scene).
    static void SynthesiseOnFirstPlay(bool later);
    static bool synthesisedOnFirstPlay();

    // The clip is named after the file, without directory or extension.
    [[nodiscard]] static std::optional<AudioClipData> FromFile(const std::filesystem::path& file, std::string* error);
    [[nodiscard]]
    static std::optional<AudioClipData> FromJson(const json& recipe, const std::string& name, std::string* error);
};

} // namespace eng
