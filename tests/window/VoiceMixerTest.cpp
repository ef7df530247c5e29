/*
 * Plays short clips through a VoiceMixer and compares the mixed samples with values worked out by
 * hand. Clip makes the data, Left pulls frames out of the mixer and ExpectSamples compares them.
 * Each call of Left moves the playing voices on, so later expectations in a test depend on the
 * frames already taken. The PlayCase table covers single voices, and the tests after it cover
 * pausing, mixing, changes and restarts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/VoiceMixer.h"

namespace eng {
namespace {

// Clips and mixer share this rate by default, so at pitch 1 one output frame is one clip sample.
constexpr int Rate = 8000;

std::shared_ptr<const AudioClipData> Clip(std::vector<float> samples, int rate = Rate) {
    auto clip = std::make_shared<AudioClipData>();
    clip->name = "ramp";
    clip->sampleRate = rate;
    clip->samples = std::move(samples);
    return clip;
}

// The left channel of the next frames; the right one must match it (the clips are mono).
std::vector<float> Left(VoiceMixer& mixer, int frames) {
    // The mixer fills interleaved stereo, two floats a frame.
    std::vector<float> stereo(static_cast<size_t>(frames) * 2, 0.0f);
    mixer.Mix(stereo.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
        EXPECT_FLOAT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
        left.push_back(stereo[2 * i]);
    }
    return left;
}

void ExpectSamples(const std::vector<float>& got, const std::vector<float>& want) {
    // Ends the comparison on a length mismatch, before the loop could index past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << "frame " << i;
}

// A voice of a clip at the mixer's rate unless said otherwise.
struct PlayCase {
    const char* name;
    std::vector<float> clip;
    float volume, pitch;
    bool loop;
    float offset;
    int outputRate;
    std::vector<float> heard;
    bool stillPlaying;
};

void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name; }

class VoiceMixerPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(VoiceMixerPlay, ReadsTheClipAtItsPitch) {
    const PlayCase& c = GetParam();
    VoiceMixer mixer(c.outputRate);
    mixer.Play({1, Clip(c.clip), c.volume, c.pitch, c.loop, c.offset});
    // The length of the expected list decides how many frames are mixed before the voices are
    // counted.
    ExpectSamples(Left(mixer, static_cast<int>(GetParam().heard.size())), GetParam().heard);
    EXPECT_EQ(mixer.voiceCount(), GetParam().stillPlaying ? 1u : 0u);
}

const std::vector<float> RampSamples{0.1f, 0.2f, 0.3f, 0.4f};
const auto Ramp = Clip(RampSamples);

// Offsets are in seconds, so 2 / Rate skips two samples. At half speed the reading position goes
// 0, 0.5, 1 and so on; at 3.5 there is no next sample, so 0.4 is held. A voice is dropped in the
// same Mix that reads its last sample, as the Volume row shows with four frames.
INSTANTIATE_TEST_SUITE_P(
    Voices, VoiceMixerPlay,
    ::testing::Values(
        PlayCase{"OnceThenDropped", RampSamples, 1, 1, false, 0, Rate, {0.1f, 0.2f, 0.3f, 0.4f, 0, 0}, false},
        PlayCase{"OctaveUpInHalfTheTime", RampSamples, 1, 2, false, 0, Rate, {0.1f, 0.3f, 0, 0}, false},
        PlayCase{"HalfSpeedInterpolates", RampSamples, 1, 0.5f, false, 0, Rate,
                 {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.4f}, false},
        PlayCase{"PitchZeroHoldsTheSound", RampSamples, 1, 0, false, 0, Rate, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, true},
        PlayCase{"LoopGoesRound", RampSamples, 1, 1, true, 0, Rate, {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f}, true},
        PlayCase{"Volume", RampSamples, 0.5f, 1, false, 0, Rate, {0.05f, 0.1f, 0.15f, 0.2f}, false},
        PlayCase{"OffsetStartsInside", RampSamples, 1, 1, false, 2.0f / Rate, Rate, {0.3f, 0.4f, 0}, false},
        PlayCase{"OffsetPastTheEndPlaysNothing", RampSamples, 1, 1, false, 9.0f / Rate, Rate, {0, 0}, false},
        PlayCase{"ClipAtHalfTheOutputRate", RampSamples, 1, 1, false, 0, 2 * Rate,
                 {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.4f, 0}, false},
        PlayCase{"EmptyClipIsIgnored", {}, 1, 1, false, 0, Rate, {0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VoiceMixer, PausedVoiceIsSilentAndGoesOnWhereItStopped) {
    VoiceMixer mixer(Rate);
    mixer.Play({7, Ramp, 1, 1, false, 0});
    ExpectSamples(Left(mixer, 2), {0.1f, 0.2f});
    mixer.Pause(7);
    ExpectSamples(Left(mixer, 3), {0, 0, 0});
    mixer.Resume(7);
    ExpectSamples(Left(mixer, 3), {0.3f, 0.4f, 0});
}

TEST(VoiceMixer, VoicesAddUpAndStopOneByOne) {
    VoiceMixer mixer(Rate);
    mixer.Play({1, Ramp, 1, 1, true, 0});
    // Pitch 0 keeps this voice at 0.5, so it adds a constant: 0.1 + 0.5 = 0.6.
    mixer.Play({2, Clip({0.5f}), 1, 0, false, 0});
    ExpectSamples(Left(mixer, 2), {0.6f, 0.7f});
    mixer.Stop(2);
    ExpectSamples(Left(mixer, 2), {0.3f, 0.4f});
    mixer.Stop(1);
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(VoiceMixer, ChangesReachThePlayingVoice) {
    VoiceMixer mixer(Rate);
    mixer.Play({3, Ramp, 1, 1, false, 0});
    ExpectSamples(Left(mixer, 1), {0.1f});
    mixer.SetVolume(3, 2);
    mixer.SetPitch(3, 2);
    mixer.SetLoop(3, true);
    // One frame has been read, so reading goes on at sample 1 in steps of 2: 0.2 and 0.4 are
    // doubled, then position 5 wraps to 1 and gives 0.4 again.
    ExpectSamples(Left(mixer, 3), {0.4f, 0.8f, 0.4f});
}

TEST(VoiceMixer, PlayingAVoiceAgainStartsItOver) {
    VoiceMixer mixer(Rate);
    mixer.Play({3, Ramp, 1, 1, false, 0});
    Left(mixer, 3);
    mixer.Play({3, Ramp, 1, 1, false, 0});
    // The same id replaces its voice instead of adding a second one, which would also double the
    // sample below.
    EXPECT_EQ(mixer.voiceCount(), 1u);
    ExpectSamples(Left(mixer, 1), {0.1f});
}

} // namespace
} // namespace eng
