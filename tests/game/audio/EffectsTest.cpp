// The one-shot effects: each operation plays its clip on its own source, at its volume and pitch,
// or silently with the sound switch of the saved record off.
#include "game/audio/SoundRig.h"

#include "game/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"

namespace test {
namespace {

class Effect : public SoundRig {
protected:
    Effect() {
        WriteScene("Level");
        Load("Level");
        runner.RunFrame();
    }
};

TEST_F(Effect, EachPlaysItsClipOnItsSourceAtItsVolumeAndPitch) {
    for (const EffectCase& effect : Effects) {
        SCOPED_TRACE(effect.op);
        Call(effect.op);
        runner.RunFrame();
        const eng::AudioSource& source = Source(effect.child, effect.index);
        EXPECT_TRUE(source.isPlaying());
        const auto plays = PlaysOf(effect.clip);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_FLOAT_EQ(plays[0].volume, Value(effect.volume));
        EXPECT_FLOAT_EQ(plays[0].pitch, Value(effect.pitch));
        EXPECT_EQ(ClipOf(source), effect.clip);
    }
}

TEST_F(Effect, WithTheSoundOffEachStillStartsButAtVolumeAndPitchZero) {
    SetSound(false);
    for (const EffectCase& effect : Effects) {
        SCOPED_TRACE(effect.op);
        Call(effect.op);
        runner.RunFrame();
        const auto plays = PlaysOf(effect.clip);
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].volume, 0.0f);
        EXPECT_EQ(plays[0].pitch, 0.0f);
        EXPECT_TRUE(Source(effect.child, effect.index).isPlaying());
    }
}

// Sharing a source would cut one sound off with the other (ScreenRiseUp and ScreenRiseDown, say).
TEST_F(Effect, AllAtOnceEveryOneKeepsSounding) {
    for (const EffectCase& effect : Effects) Call(effect.op);
    runner.RunFrame();
    for (const EffectCase& effect : Effects) {
        SCOPED_TRACE(effect.op);
        EXPECT_EQ(ClipOf(Source(effect.child, effect.index)), effect.clip);
        EXPECT_TRUE(Source(effect.child, effect.index).isPlaying());
    }
}

// The flag is read at every call: a change counts from the next play on.
TEST_F(Effect, TheSoundSwitchCountsFromTheNextPlay) {
    SetSound(false);
    Call("Colectables");
    runner.RunFrame();
    Call("SfxActive", Flag(true));
    runner.RunFrame();
    EXPECT_EQ(Source(2, 0).volume, 0.0f);
    Call("Colectables");
    runner.RunFrame();
    const auto plays = PlaysOf("acColectable");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(plays[1].volume, Value("flVolColectable"));
}

// The sound-off setting, and content, may give a pitch of 0: the sound is held where it is, not
// refused and not ended.
TEST_F(Effect, APitchOfZeroHoldsTheSoundWithoutEndingIt) {
    SetSound(false);
    Call("GateSound");
    RunSeconds(2);
    EXPECT_TRUE(Source(3, 0).isPlaying());
    EXPECT_EQ(Source(3, 0).time(), 0.0f);
    EXPECT_EQ(PlaysOf("acGate").size(), 1u);
}

struct CallerClipCase {
    const char* name;
    const char* op;
    bool clipArgument; // else a volume argument
    float volumeArgument;
    int child;
    const char* clip;
    const char* volume; // a record field, or empty for the argument
};

// Pitch stays the source's own unless the operation says otherwise.
const CallerClipCase CallerClips[] = {
    {"MicroAnim", "MicroAnim", true, 0, 3, "tap", "flVolMicroAnim"},
    {"ButtonsOfTheWin", "ActiveSFXButtonsWin", false, 0.42f, 5, "acButtonPress", ""},
};

class CallerClip : public Effect, public ::testing::WithParamInterface<std::tuple<CallerClipCase, bool>> {};

TEST_P(CallerClip, PlaysOnItsSourceKeepingTheSourcesPitch) {
    const auto& [c, soundOn] = GetParam();
    SetSound(soundOn);
    eng::AudioSource& source = Source(c.child, 0);
    source.pitch = 1.7f;
    Call(c.op, c.clipArgument ? ClipArg("tap") : Number(c.volumeArgument));
    runner.RunFrame();
    const auto plays = PlaysOf(c.clip);
    ASSERT_EQ(plays.size(), 1u);
    const float volume = *c.volume ? Value(c.volume) : c.volumeArgument;
    EXPECT_FLOAT_EQ(plays[0].volume, soundOn ? volume : 0.0f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.7f);
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndOff, CallerClip, ::testing::Combine(::testing::ValuesIn(CallerClips), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "SoundOn" : "SoundOff");
                         });

// The press sound of a control takes the pitch stored for it even with the sound off.
TEST_F(Effect, AnotherClipForAButtonTakesTheStoredVolumeAndAlwaysTheStoredPitch) {
    Call("VolOtherAudioClipPressButton", Number(0.37f));
    Call("PitchOtherAudioClipPressButton", Number(1.4f));
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        SetSound(soundOn);
        Call("OtherAudioClipPressButton", ClipArg("tap"));
        runner.RunFrame();
        EXPECT_EQ(ClipOf(Source(11, 0)), "tap");
        const auto plays = PlaysOf("tap");
        ASSERT_FALSE(plays.empty());
        EXPECT_FLOAT_EQ(plays.back().volume, soundOn ? 0.37f : 0.0f);
        EXPECT_FLOAT_EQ(plays.back().pitch, 1.4f);
    }
}

} // namespace
} // namespace test
