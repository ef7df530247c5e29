/*
 * Builds audio clips from small JSON recipes and judges waves, sweeps, envelopes and filters by
 * what can be measured in the samples. Valid recipes go through Synthesize, and the helpers after
 * it reduce a clip to its zero crossings, its loudest sample or its mean magnitude, to be compared
 * with values worked out by hand. Bad recipes go to ClipRecipe directly, where the error text
 * itself is checked.
 */
#include "engine/audio/ClipRecipe.h"
#include "engine/io/TempDir.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using eng::AudioClipData;
using eng::ClipRecipe;
using eng::json;

constexpr int Rate = ClipRecipe::SampleRate;

// A recipe that fails is reported with its error and gives an empty clip, because the ASSERT
// macros can't be used in a function that returns a value. The calling test goes on with that
// clip.
AudioClipData Synthesize(const std::string& recipe) {
    std::string error;
    const auto clip = ClipRecipe::FromJson(json::parse(recipe), "test", &error);
    EXPECT_TRUE(clip) << error;
    return clip.value_or(AudioClipData{});
}

// Compares each sample with the one before it, so the count starts one sample into the window. The
// window's end is excluded and cut to the clip's length, so it may lie past the last sample.
int ZeroCrossings(const AudioClipData& clip, float from, float to) {
    const auto first = static_cast<size_t>(from * Rate);
    const auto last = std::min(clip.samples.size(), static_cast<size_t>(to * Rate));
    int crossings = 0;
    for (size_t i = first + 1; i < last; ++i) {
        // Zero counts as positive, so a wave that lands on an exact zero, as in -0.1, 0, 0.1,
        // gives one crossing and not two.
        crossings += (clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f) ? 1 : 0;
    }
    return crossings;
}

float Loudest(const AudioClipData& clip) {
    float loudest = 0.0f;
    for (float sample : clip.samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

float MeanMagnitude(const AudioClipData& clip) {
    // Summed in double, since a float total loses low digits over thousands of samples.
    double sum = 0.0;
    for (float sample : clip.samples) {
        sum += std::abs(sample);
    }
    return static_cast<float>(sum / static_cast<double>(clip.samples.size()));
}

TEST(ClipRecipe, ClipLastsUntilItsLastLayerEnds) {
    const AudioClipData clip = Synthesize(R"({"layers": [
        {"wave": "sine", "frequency": 440, "start": 0.05, "duration": 0.2},
        {"wave": "noise", "duration": 0.1}]})");
    EXPECT_EQ(clip.name, "test");
    EXPECT_EQ(clip.sampleRate, Rate);
    // The sine ends at 0.05 + 0.2 = 0.25 s and the noise at 0.1 s, so the later end sets a length
    // of a quarter second.
    EXPECT_EQ(clip.samples.size(), static_cast<size_t>(Rate / 4));
    EXPECT_FLOAT_EQ(clip.Length(), 0.25f);
}

TEST(ClipRecipe, EachWaveHasItsShapeAndPitch) {
    // The mean magnitude tells shapes of equal pitch apart: 2 / pi for a sine, 1 for a square, and
    // 0.5 for the two made of straight ramps between -1 and 1.
    const std::pair<const char*, float> cases[] = {
        {"sine", 2.0f / 3.14159265f}, {"square", 1.0f}, {"triangle", 0.5f}, {"saw", 0.5f}};
    for (const auto& [wave, meanMagnitude] : cases) {
        const AudioClipData clip = Synthesize(std::string(R"({"layers": [{"wave": ")") + wave +
                                              R"(", "frequency": 441, "duration": 0.5}]})");
        // 441 Hz for 0.5 s is 220.5 cycles, hence 441 crossings; the margin of 2 allows for the
        // ends of the clip.
        EXPECT_NEAR(ZeroCrossings(clip, 0.0f, 0.5f), 441, 2) << wave << ": two crossings per cycle";
        EXPECT_NEAR(MeanMagnitude(clip), meanMagnitude, 0.01f) << wave;
        EXPECT_LE(Loudest(clip), 1.0f) << wave;
    }
}

TEST(ClipRecipe, SweepMovesTheFrequencyFromStartToEnd) {
    const AudioClipData clip =
        Synthesize(R"({"layers": [{"wave": "sine", "frequency": 200, "endFrequency": 2000, "duration": 1}]})");
    // At f(t) = 200 + 1800 t a window holds twice the integral of f crossings.
    EXPECT_NEAR(ZeroCrossings(clip, 0.0f, 0.1f), 58, 2);
    // For a linear sweep the integral is the window's length times the frequency at its middle:
    // 1100 Hz at 0.5 s gives 110 cycles in 0.1 s, so 220 crossings. The outer windows have 290 and
    // 1910 Hz at their middles, so 58 and 382.
    EXPECT_NEAR(ZeroCrossings(clip, 0.45f, 0.55f), 220, 2);
    EXPECT_NEAR(ZeroCrossings(clip, 0.9f, 1.0f), 382, 2);
}

TEST(ClipRecipe, PeakScalesTheMixAndWithoutOneTheMixIsClipped) {
    const AudioClipData scaled = Synthesize(R"({"peak": 0.5, "layers": [
        {"wave": "sine", "frequency": 300, "duration": 0.2, "gain": 0.1},
        {"wave": "saw", "frequency": 450, "duration": 0.2, "gain": 0.05}]})");
    // The two gains add up to 0.15 at most, so a loudest sample of 0.5 shows that peak also raises
    // a quiet mix.
    EXPECT_NEAR(Loudest(scaled), 0.5f, 1e-6f);

    const AudioClipData loud = Synthesize(R"({"layers": [{"wave": "sine", "frequency": 300, "duration": 0.2, "gain": 3}]})");
    EXPECT_EQ(Loudest(loud), 1.0f);
    // Three times a sine is above 1 for about 39 percent of each cycle, so clipping leaves long
    // flat tops. Scaling the mix down to 1 would also pass the check above, but would leave few
    // samples at exactly 1.
    EXPECT_GT(std::ranges::count(loud.samples, 1.0f), 1000);

    const AudioClipData silent = Synthesize(R"({"peak": 0.9, "layers": [{"wave": "sine", "frequency": 300, "duration": 0.1, "gain": 0}]})");
    EXPECT_EQ(Loudest(silent), 0.0f) << "nothing to scale up, and no division by zero";
}

TEST(ClipRecipe, EnvelopeShapesTheLevel) {
    // A square wave of gain 0.5 shows the envelope directly in every sample's magnitude.
    const AudioClipData adsr = Synthesize(R"({"layers": [{"wave": "square", "frequency": 100, "duration": 1, "gain": 0.5,
        "envelope": {"attack": 0.1, "decay": 0.2, "sustain": 0.5, "release": 0.3}}]})");
    // Each level is the envelope times the gain of 0.5. Halfway through the decay, at 0.2 s, that
    // is 0.75 * 0.5 = 0.375. The release fills the last 0.3 s, so at 0.85 s half of the sustain is
    // left: 0.25 * 0.5 = 0.125. The last time stays just under 1 because 1 would index past the
    // end.
    const std::pair<float, float> adsrLevels[] = {
        {0.05f, 0.25f}, {0.1f, 0.5f}, {0.2f, 0.375f}, {0.5f, 0.25f}, {0.85f, 0.125f}, {0.99999f, 0.0f}};
    for (const auto& [time, level] : adsrLevels) {
        EXPECT_NEAR(std::abs(adsr.samples[static_cast<size_t>(time * Rate)]), level, 0.002f) << time;
    }

    const AudioClipData hit = Synthesize(R"({"layers": [{"wave": "square", "frequency": 100, "duration": 0.5,
        "envelope": {"attack": 0.01, "decay": 0.1}}]})");
    EXPECT_NEAR(std::abs(hit.samples[Rate / 100]), 1.0f, 0.002f);
    // Attack and decay end at 0.01 + 0.1 = 0.11 s, and from that sample on the level must be
    // exactly zero.
    EXPECT_TRUE(std::all_of(hit.samples.begin() + Rate * 11 / 100, hit.samples.end(), [](float s) { return s == 0.0f; }))
        << "attack and decay alone fall to silence";
}

TEST(ClipRecipe, NoiseIsRepeatableAndLowPassDarkensIt) {
    const std::string white = R"({"layers": [{"wave": "noise", "duration": 0.5}]})";
    const AudioClipData first = Synthesize(white);
    EXPECT_EQ(Synthesize(white).samples, first.samples);
    // Independent samples change sign about every second time, near Rate / 4 crossings in half a
    // second; Rate / 5 leaves room for chance.
    EXPECT_GT(ZeroCrossings(first, 0.0f, 0.5f), Rate / 5);
    // Values spread evenly over -1 .. 1 have a mean magnitude of 0.5.
    EXPECT_NEAR(MeanMagnitude(first), 0.5f, 0.02f);

    const AudioClipData dark = Synthesize(R"({"layers": [{"wave": "noise", "lowpass": 300, "duration": 0.5}]})");
    EXPECT_LT(ZeroCrossings(dark, 0.0f, 0.5f), ZeroCrossings(first, 0.0f, 0.5f) / 4);
}

TEST(ClipRecipe, ErrorsNameTheSourceAndTheKey) {
    // Each message is the source name, the path of the key and the reason. Some limits depend on
    // other keys: a start of 100 leaves only 20 of the 120 seconds for the duration.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 0.1}, {"wave": "sinus", "frequency": 440, "duration": 0.1}]})",
         "coin: layers[1].wave: unknown wave \"sinus\" (sine, square, triangle, saw or noise)"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": -0.5}]})",
         "coin: layers[0].duration: -0.5 is outside 0 .. 120"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 0}]})",
         "coin: layers[0].duration: a layer must last longer than zero"},
        {R"({"layers": [{"wave": "sine", "frequency": 440}]})", "coin: layers[0].duration: missing key"},
        {R"({"layers": [{"wave": "saw", "duration": 1}]})", "coin: layers[0].frequency: missing key"},
        {R"({"layers": [{"frequency": 440, "duration": 1}]})", "coin: layers[0].wave: missing key"},
        {R"({"layers": [{"wave": 3, "frequency": 440, "duration": 1}]})", "coin: layers[0].wave: expected a string, found 3"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": "long"}]})",
         "coin: layers[0].duration: expected a number, found \"long\""},
        {R"({"layers": [{"wave": "sine", "frequency": 30000, "duration": 1}]})",
         "coin: layers[0].frequency: 30000 is outside 1 .. 22050"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "start": 100, "duration": 30}]})",
         "coin: layers[0].duration: 30 is outside 0 .. 20"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 1, "gian": 0.5}]})",
         "coin: layers[0].gian: unknown key"},
        {R"({"layers": [{"wave": "noise", "frequency": 440, "duration": 1}]})", "coin: layers[0].frequency: unknown key"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 1, "envelope": {"attack": 0.1, "release": 0.2}}]})",
         "coin: layers[0].envelope.release: a release needs a sustain level"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 1, "envelope": {"attack": -1}}]})",
         "coin: layers[0].envelope.attack: -1 is outside 0 .. 120"},
        {R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 1, "envelope": 0.5}]})",
         "coin: layers[0].envelope: expected an object, found 0.5"},
        {R"({"peak": 2, "layers": [{"wave": "sine", "frequency": 440, "duration": 1}]})", "coin: peak: 2 is outside 0.001 .. 1"},
        {R"({"layers": []})", "coin: layers: a recipe needs at least one layer"},
        {R"({"layer": []})", "coin: layers: missing key"},
        {R"([1])", "coin: expected an object, found array"},
    };
    // The texts must all be well-formed JSON, because they are parsed before FromJson is called;
    // malformed text is tried through a file in the next test.
    for (const auto& [recipe, message] : cases) {
        std::string error;
        EXPECT_FALSE(ClipRecipe::FromJson(json::parse(recipe), "coin", &error)) << recipe;
        EXPECT_EQ(error, message) << recipe;
    }
}

TEST(ClipRecipe, FilesAreNamedByTheirStemAndTheirErrorsByTheirPath) {
    test::TempDir dir;
    test::TempDir::WriteFile(dir / "coin.json", R"({"layers": [{"wave": "triangle", "frequency": 880, "duration": 0.1}]})");
    test::TempDir::WriteFile(dir / "broken.json", R"({"layers": [)");
    std::string error;
    const auto clip = ClipRecipe::FromFile(dir / "coin.json", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->name, "coin");
    EXPECT_EQ(clip->samples.size(), static_cast<size_t>(Rate / 10));

    for (const auto& file : {dir / "broken.json", dir / "missing.json"}) {
        EXPECT_FALSE(ClipRecipe::FromFile(file, &error));
        // The error string is reused, but each file must find its own path in it, so a message
        // left from the file before would not pass.
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
}

} // namespace
