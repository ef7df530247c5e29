/*
 * Reads a sound recipe from JSON and renders it to mono samples. Parse checks the layers and their
 * envelopes, gathering errors in the record, and gives a recipe only if there were none.
 * Synthesize then sizes one buffer for the layer that ends last, adds each layer into it and
 * finishes with the peak scaling and a clamp. Later gives a clip that carries a copy of the recipe
 * and renders when it is first made ready. Rendering relies on the ranges that parsing enforces.
 */
#include "engine/audio/ClipRecipe.h"

#include "engine/device/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

namespace eng {
namespace {

// Half the sample rate is the highest frequency that samples can carry; a tone above it would fold
// back to a lower one.
constexpr float Nyquist = ClipRecipe::SampleRate / 2.0f;

constexpr std::array<std::pair<const char*, ClipRecipe::Wave>, 5> WaveNames{{
    {"sine", ClipRecipe::Wave::Sine},
    {"square", ClipRecipe::Wave::Square},
    {"triangle", ClipRecipe::Wave::Triangle},
    {"saw", ClipRecipe::Wave::Saw},
    {"noise", ClipRecipe::Wave::Noise},
}};

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A number that must lie in [min, max]; out of range is an error naming the key.
void ReadNumber(JsonRecord& record, const char* key, float& field, float min, float max,
                Presence presence = Presence::Optional) {
    record.Read(key, field, presence);
    // The check also runs when the key was missing, so the starting value of an optional field
    // must itself lie in the range.
    if (field < min || field > max) {
        record.Fail(key, Number(field) + " is outside " + Number(min) + " .. " + Number(max));
    }
}

void ReadWave(JsonRecord& record, ClipRecipe::Wave& wave) {
    const size_t errorsBefore = record.Errors().size();
    std::string name;
    record.Read("wave", name, Presence::Required);
    // A name that could not be read has its error already; going on would add a misleading
    // "unknown wave".
    if (record.Errors().size() > errorsBefore) {
        return;
    }
    const auto found = std::ranges::find_if(WaveNames, [&](const auto& entry) { return name == entry.first; });
    if (found == WaveNames.end()) {
        record.Fail("wave", "unknown wave \"" + name + "\" (sine, square, triangle, saw or noise)");
        return;
    }
    wave = found->second;
}

ClipRecipe::Envelope ReadEnvelope(JsonRecord& record, float duration) {
    ClipRecipe::Envelope envelope;
    ReadNumber(record, "attack", envelope.attack, 0.0f, ClipRecipe::MaxLength);
    ReadNumber(record, "decay", envelope.decay, 0.0f, ClipRecipe::MaxLength);
    ReadNumber(record, "sustain", envelope.sustain, 0.0f, 1.0f);
    // A release may not outlast its layer, so the layer's duration has to be read before its
    // envelope.
    ReadNumber(record, "release", envelope.release, 0.0f, duration);
    // A release fades a sustained level; with the default of silence it would fade nothing.
    if (envelope.release > 0.0f && !record.Object().contains("sustain")) {
        record.Fail("release", "a release needs a sustain level");
    }
    record.RejectUnknownKeys();
    return envelope;
}

void ReadFrequencies(JsonRecord& record, ClipRecipe::Layer& layer) {
    // Noise has no pitch and tones have no filter, so each kind reads only its own keys.
    if (layer.wave == ClipRecipe::Wave::Noise) {
        ReadNumber(record, "lowpass", layer.lowpass, 0.0f, Nyquist);
        return;
    }
    ReadNumber(record, "frequency", layer.frequency, 1.0f, Nyquist, Presence::Required);
    // Set after the frequency is read, so that a layer without "endFrequency" holds a steady
    // pitch.
    layer.endFrequency = layer.frequency;
    ReadNumber(record, "endFrequency", layer.endFrequency, 1.0f, Nyquist);
}

ClipRecipe::Layer ReadLayer(JsonRecord& record) {
    ClipRecipe::Layer layer;
    ReadWave(record, layer.wave);
    ReadFrequencies(record, layer);
    ReadNumber(record, "start", layer.start, 0.0f, ClipRecipe::MaxLength);
    // The limit shrinks by the start, so that no layer ends after MaxLength; the start must
    // therefore be read first.
    ReadNumber(record, "duration", layer.duration, 0.0f, ClipRecipe::MaxLength - layer.start, Presence::Required);
    // The range above lets 0 through, so it is refused here. A missing duration is not reported a
    // second time.
    if (record.Object().contains("duration") && layer.duration == 0.0f) {
        record.Fail("duration", "a layer must last longer than zero");
    }
    ReadNumber(record, "gain", layer.gain, 0.0f, 100.0f);
    if (auto envelope = record.Record("envelope")) {
        layer.envelope = ReadEnvelope(*envelope, layer.duration);
    }
    record.RejectUnknownKeys();
    return layer;
}

// Rounds to the nearest sample, so a product that floating point leaves just under a whole number
// does not lose one.
size_t ToSamples(float seconds) { return static_cast<size_t>(std::lround(seconds * ClipRecipe::SampleRate)); }

// The phase counts cycles, not radians, and only its fraction matters. The triangle runs from -1
// at 0 through 0 at 0.25 to 1 at 0.5 and back down. Noise is made in AddLayer and would be silent
// here.
float Oscillator(ClipRecipe::Wave wave, double phase) {
    const double cycle = phase - std::floor(phase);
    switch (wave) {
    case ClipRecipe::Wave::Sine: return static_cast<float>(std::sin(2.0 * std::numbers::pi * cycle));
    case ClipRecipe::Wave::Square: return cycle < 0.5 ? 1.0f : -1.0f;
    case ClipRecipe::Wave::Triangle: return static_cast<float>(1.0 - 4.0 * std::abs(cycle - 0.5));
    case ClipRecipe::Wave::Saw: return static_cast<float>(2.0 * cycle - 1.0);
    case ClipRecipe::Wave::Noise: break;
    }
    return 0.0f;
}

// Share of the gap to the new input a one-pole low-pass closes per sample.
float Smoothing(float cutoff) {
    // A cutoff of 0 means no filter: with a share of 1 each input passes unchanged.
    return cutoff > 0.0f ? static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoff / ClipRecipe::SampleRate))
                         : 1.0f;
}

// Each noise layer has its own fixed seed, so a recipe sounds the same every time it is built.
void AddLayer(const ClipRecipe::Layer& layer, uint64_t noiseSeed, std::vector<float>& mix) {
    const size_t first = ToSamples(layer.start);
    const size_t count = ToSamples(layer.duration);
    Random noise(noiseSeed);
    const float smoothing = Smoothing(layer.lowpass);
    float noiseLevel = 0.0f;
    double phase = 0.0;
    for (size_t k = 0; k < count; ++k) {
        float raw = 0.0f;
        if (layer.wave == ClipRecipe::Wave::Noise) {
            // With a share of 0.25, a level of 0 and an input of 0.8, the level moves to 0.2.
            noiseLevel += smoothing * (noise.Range(-1.0f, 1.0f) - noiseLevel);
            raw = noiseLevel;
        } else {
            raw = Oscillator(layer.wave, phase);
            const double progress = static_cast<double>(k) / static_cast<double>(count);
            // The phase is summed step by step, so a sweep changes pitch without jumps in the
            // wave. From 440 to 880, the halfway sample advances it by 660 / SampleRate of a
            // cycle.
            phase += (layer.frequency + (layer.endFrequency - layer.frequency) * progress) / ClipRecipe::SampleRate;
        }
        const float time = static_cast<float>(k) / ClipRecipe::SampleRate;
        const float level = layer.envelope ? layer.envelope->At(time, layer.duration) : 1.0f;
        mix[first + k] += layer.gain * level * raw;
    }
}

void FinishMix(std::vector<float>& mix, std::optional<float> peak) {
    float loudest = 0.0f;
    for (float sample : mix) {
        loudest = std::max(loudest, std::abs(sample));
    }
    // With a peak the mix is scaled up or down to meet it: loudest 2 and peak 0.5 give a scale of
    // 0.25. Without one, only the clamp limits it. A silent mix is left alone, as it has nothing
    // to divide by.
    const float scale = peak && loudest > 0.0f ? *peak / loudest : 1.0f;
    for (float& sample : mix) {
        sample = std::clamp(sample * scale, -1.0f, 1.0f);
    }
}

} // namespace

// Rises to 1, falls to the sustain level, holds it, and fades over the last release seconds. With
// attack 0.1, decay 0.2, sustain 0.5, release 0.25 and duration 1, the level is 0.5 at 0.05 s,
// 0.75 at 0.2 s, 0.5 at 0.5 s and 0.25 at 0.875 s. Within the layer, a stage of zero length fails
// its test, so its division is never reached.
float ClipRecipe::Envelope::At(float time, float duration) const {
    float level = sustain;
    if (time < attack) {
        level = time / attack;
    } else if (time < attack + decay) {
        level = 1.0f - (1.0f - sustain) * (time - attack) / decay;
    }
    const float untilEnd = duration - time;
    if (untilEnd < release) {
        // The fade multiplies whatever level was reached, so a release that begins during the
        // attack or decay causes no jump.
        level *= std::max(untilEnd, 0.0f) / release;
    }
    return level;
}

std::optional<ClipRecipe> ClipRecipe::Parse(JsonRecord record, std::string* error) {
    ClipRecipe recipe;
    // An absent peak stays empty, which tells FinishMix not to scale; it is not the same as a peak
    // of 1.
    if (record.Object().contains("peak")) {
        float peak = 1.0f;
        ReadNumber(record, "peak", peak, 0.001f, 1.0f);
        recipe.peak = peak;
    }
    for (JsonRecord& layer : record.Records("layers", Presence::Required)) {
        recipe.layers.push_back(ReadLayer(layer));
    }
    // Asked only while there are no errors, so a missing or faulty list is not also called empty.
    if (record.Ok() && recipe.layers.empty()) {
        record.Fail("layers", "a recipe needs at least one layer");
    }
    record.RejectUnknownKeys();
    if (!record.Ok()) {
        if (error) {
            *error = record.FirstError();
        }
        return std::nullopt;
    }
    return recipe;
}

AudioClipData ClipRecipe::Synthesize(std::string name) const {
    size_t total = 0;
    for (const Layer& layer : layers) {
        // Start and duration are rounded apart, exactly as AddLayer does it; rounding their sum
        // could leave the buffer a sample short.
        total = std::max(total, ToSamples(layer.start) + ToSamples(layer.duration));
    }
    AudioClipData clip{std::move(name), SampleRate, std::vector<float>(total, 0.0f), {}};
    for (size_t index = 0; index < layers.size(); ++index) {
        // The seed follows the layer's place in the list, so reordering layers changes how the
        // noise ones sound.
        AddLayer(layers[index], index + 1, clip.samples);
    }
    FinishMix(clip.samples, peak);
    return clip;
}

AudioClipData ClipRecipe::Later(std::string name) const {
    AudioClipData clip{name, SampleRate, {}, {}};
    // The maker may run long after this recipe is gone, so it holds its own copy.
    clip.maker = [recipe = *this, name] { return recipe.Synthesize(name).samples; };
    return clip;
}

namespace {
// Shared by the whole program and read as each clip is loaded, so a change does not affect clips
// already loaded.
bool onFirstPlay = false;
} // namespace

void ClipRecipe::SynthesiseOnFirstPlay(bool later) { onFirstPlay = later; }
bool ClipRecipe::synthesisedOnFirstPlay() { return onFirstPlay; }

std::optional<AudioClipData> ClipRecipe::FromFile(const std::filesystem::path& file, std::string* error) {
    const auto recipe = Parse(JsonRecord::Load(file), error);
    // The clip is named after the file without folder or extension, "sounds/wall.json" giving
    // "wall", and is rendered at once whatever the first-play setting says.
    return recipe ? std::optional(recipe->Synthesize(file.stem().string())) : std::nullopt;
}

std::optional<AudioClipData> ClipRecipe::FromJson(const json& recipe, const std::string& name, std::string* error) {
    const auto parsed = Parse(JsonRecord(recipe, name), error);
    return parsed ? std::optional(parsed->Synthesize(name)) : std::nullopt;
}

} // namespace eng
