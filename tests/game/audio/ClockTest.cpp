// The ticking clock of the after-death countdown: armed, ticking, then paused and armed again.
#include "game/audio/SoundRig.h"

#include <utility>

#include "game/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"

namespace test {
namespace {

// Loads a level, sends the clock operations by name with a frame after each, and compares the
// recorded plays of "acClock" with the state of the source. The record counts starts over the
// whole test, while the source tells what holds now, so both are checked. The parameterised cases
// cover arming and pausing; the two plain tests cover volume and pitch.
class Clock : public SoundRig {
protected:
    Clock() {
        WriteScene("Level");
        Load("Level");
        runner.RunFrame();
    }
    eng::AudioSource& clock() { return Source(7, 0); }
};

struct ClockCase {
    const char* name;
    std::vector<std::pair<const char*, bool>> calls; // one frame each
    // Counts starts, not calls: true, false, true gives 2, while three times true in a row gives
    // 1.
    size_t ticksStarted;
    bool tickingAtEnd;
};

const ClockCase ClockCases[] = {
    {"EveryFrameOfACountdownStartsItOnce", {{"ClockTime", true}, {"ClockTime", true}, {"ClockTime", true}}, 1, true},
    {"TheEndOfACountdownPausesIt", {{"ClockTime", true}, {"ClockTime", false}}, 1, false},
    {"TheNextCountdownStartsItAgain", {{"ClockTime", true}, {"ClockTime", false}, {"ClockTime", true}}, 2, true},
    {"DisarmedItStaysQuiet", {{"SetClockTimeActive", false}, {"ClockTime", true}}, 0, false},
    {"RearmedItStartsAgainWhileTicking", {{"ClockTime", true}, {"SetClockTimeActive", true}, {"ClockTime", true}}, 2, true},
};

class ClockCalls : public Clock, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockCalls, StartTheTickAsArmed) {
    for (const auto& [op, value] : GetParam().calls) {
        Call(op, Flag(value));
        runner.RunFrame();
    }
    const auto ticks = PlaysOf("acClock");
    EXPECT_EQ(ticks.size(), GetParam().ticksStarted);
    EXPECT_EQ(clock().isPlaying(), GetParam().tickingAtEnd);
    // With no tick expected, as in the disarmed case, this loop checks nothing and the count above
    // carries the test.
    for (const auto& tick : ticks) EXPECT_TRUE(tick.loop);
}

INSTANTIATE_TEST_SUITE_P(Countdowns, ClockCalls, ::testing::ValuesIn(ClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Clock, TicksAtItsVolumeAndPitchOrSilentlyWithTheSoundOff) {
    for (const bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        SetSound(soundOn);
        Call("ClockTime", Flag(true));
        runner.RunFrame();
        // Ending the countdown lets the next pass start a new tick; without it ticks.back() would
        // still be the play made with the sound on.
        Call("ClockTime", Flag(false));
        const auto ticks = PlaysOf("acClock");
        ASSERT_FALSE(ticks.empty());
        EXPECT_FLOAT_EQ(ticks.back().volume, soundOn ? Value("flVolClock") : 0.0f);
        EXPECT_FLOAT_EQ(ticks.back().pitch, soundOn ? Value("flPitClock") : 0.0f);
    }
}

// The countdown hurries the tick as it runs out, whatever the sound switch says.
TEST_F(Clock, ThePitchOfTheTickIgnoresTheSoundSwitch) {
    SetSound(false);
    Call("ClockTime", Flag(true));
    runner.RunFrame();
    Call("PitchClockTime", Number(1.6f));
    runner.RunFrame();
    // With the sound off a tick starts at pitch 0, so 1.6 can come from PitchClockTime alone; the
    // volume stays at 0.
    EXPECT_FLOAT_EQ(clock().pitch, 1.6f);
    EXPECT_EQ(clock().volume, 0.0f);
}

} // namespace
} // namespace test
