// The level music, the finale music and the win sounds that lower the music.
#include "game/audio/SoundRig.h"

#include "game/audio/SoundManager.h"
#include "game/data/JsonLoad.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"

namespace test {
namespace {

// Starts a level with the sound switch on or off, sends music operations by name, and checks both
// the recorded plays and the live source. Start sets the switch after loading and before the first
// frame, in which the music begins, so that first play already obeys it. A play count that stays
// at 1 tells a changed volume or a resumed tune from a restart. The win sounds are measured the
// same way, the jingle also by its time.
class Music : public SoundRig {
protected:
    void Start(bool soundOn, const SceneOptions& options = {}) {
        WriteScene("Level", options);
        Load("Level");
        SetSound(soundOn);
        runner.RunFrame();
    }
    eng::AudioSource& music() { return Source(0, 0); }
};

class MusicAtStart : public Music, public ::testing::WithParamInterface<bool> {};

TEST_P(MusicAtStart, TheLevelMusicLoopsFromTheFirstFrameAtItsVolumeAndOwnPitch) {
    const bool soundOn = GetParam();
    Start(soundOn);
    const auto plays = PlaysOf("music");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, soundOn ? Value("flVolMusic") : 0.0f);
    // The level music keeps pitch 1 with the sound off, unlike the finale music, whose pitch drops
    // to 0 as well.
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.0f);
    EXPECT_TRUE(PlaysOf("finalMusic").empty());
}

TEST_P(MusicAtStart, TheFinaleSceneAlsoStartsTheFinaleMusic) {
    const bool soundOn = GetParam();
    Start(soundOn, {.finalScene = true});
    const auto plays = PlaysOf("finalMusic");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, soundOn ? Value("flVolFinalMusic") : 0.0f);
    EXPECT_FLOAT_EQ(plays[0].pitch, soundOn ? Value("flPitchFinalMusic") : 0.0f);
    EXPECT_TRUE(music().isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Sound, MusicAtStart, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

TEST_F(Music, DownVolMusicGivesAThirdAndBackWithoutEverPausing) {
    Start(true);
    Call("DownVolMusic", Flag(true));
    runner.RunFrame();
    EXPECT_FLOAT_EQ(music().volume, Value("flVolMusic") / 3);
    EXPECT_TRUE(music().isPlaying());
    Call("DownVolMusic", Flag(false));
    runner.RunFrame();
    EXPECT_FLOAT_EQ(music().volume, Value("flVolMusic"));
    EXPECT_TRUE(music().isPlaying());
    // Lowering and raising the volume must act on the tune already running; a restart would add a
    // second play.
    EXPECT_EQ(PlaysOf("music").size(), 1u);
}

// The menu holds the music paused; the first level start with the sound on lets it go, once.
TEST_F(Music, HeldMusicResumesAtTheFirstDownVolMusicWithTheSoundOn) {
    Start(false);
    // Pausing by hand puts the source in the state the menu leaves it in.
    music().Pause();
    Call("DownVolMusic", Flag(false));
    runner.RunFrame();
    EXPECT_FALSE(music().isPlaying());
    // With the sound off the call must leave the hold in place, or the later call with the sound
    // on would have nothing to release.
    EXPECT_TRUE(manager().pauseMusic);
    EXPECT_EQ(music().volume, 0.0f);

    SetSound(true);
    Call("DownVolMusic", Flag(false));
    runner.RunFrame();
    EXPECT_TRUE(music().isPlaying());
    EXPECT_FALSE(manager().pauseMusic);

    // pauseMusic is now false, so a pause made from here on is not undone by DownVolMusic: the
    // release works once per hold.
    music().Pause();
    Call("DownVolMusic", Flag(false));
    runner.RunFrame();
    EXPECT_FALSE(music().isPlaying());
}

// The switch is kept in memory; the game-data file is written only when the record is saved.
TEST_F(Music, TheSoundSwitchSetsTheRecordAndTheMusicAtOnceWithoutWritingTheFile) {
    Start(false);
    // Taken after Start, so that just the two switch calls lie between the snapshots.
    const auto before = dataDir.Snapshot();
    Call("SfxActive", Flag(true));
    runner.RunFrame();
    EXPECT_TRUE(data::JsonLoad::instance->valores.sfxActive);
    EXPECT_FLOAT_EQ(music().volume, Value("flVolMusic"));
    EXPECT_TRUE(music().isPlaying());
    Call("SfxActive", Flag(false));
    runner.RunFrame();
    EXPECT_FALSE(data::JsonLoad::instance->valores.sfxActive);
    EXPECT_EQ(music().volume, 0.0f);
    EXPECT_EQ(dataDir.Snapshot(), before);
}

class WinJingle : public Music, public ::testing::WithParamInterface<std::tuple<float, bool>> {};

// The level win passes 1 and the finale 0; both are heard a second later.
TEST_P(WinJingle, StartsOneSecondAfterTheCallWhateverDelayIsAsked) {
    const auto [delay, soundOn] = GetParam();
    Start(soundOn);
    // Moves the clock off the start of the run, so a delay counted from zero instead of from the
    // call would show.
    RunSeconds(0.3f);
    const double calledAt = eng::Time::time();
    Call("WinAudio", Number(delay));
    // Two seconds cover the fixed delay of one but not the requested 2.5: if the argument were
    // obeyed, that case would find no play.
    RunSeconds(2);
    const auto plays = PlaysOf("acStageComplete");
    ASSERT_EQ(plays.size(), 1u);
    // The jingle may come up to a frame late but never early; the next check allows for rounding
    // alone.
    EXPECT_NEAR(plays[0].time - calledAt, audio::SoundManager::WinJingleDelay, Frame * 1.01);
    EXPECT_GE(plays[0].time - calledAt, audio::SoundManager::WinJingleDelay - 1e-6);
    EXPECT_FLOAT_EQ(plays[0].volume, soundOn ? Value("flVolStageWin") : 0.0f);
    EXPECT_FLOAT_EQ(plays[0].pitch, soundOn ? Value("flPitStageWin") : 0.0f);
}

// Three delays, each with the sound off and on, make six runs.
INSTANTIATE_TEST_SUITE_P(Delays, WinJingle, ::testing::Combine(::testing::Values(0.0f, 1.0f, 2.5f), ::testing::Bool()));

TEST_F(Music, TheWinCheerIsTheSkinsAndLowersTheMusic) {
    Start(true);
    Call("WinVolDownMusic");
    runner.RunFrame();
    const auto plays = PlaysOf("sfxWin");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, Value("volSfxWin"));
    EXPECT_FLOAT_EQ(plays[0].pitch, Value("PitSfxWin"));
    EXPECT_EQ(ClipOf(Source(1, 1)), "sfxWin");
    // The cheer lowers the music to the same third as DownVolMusic with true.
    EXPECT_FLOAT_EQ(music().volume, Value("flVolMusic") / 3);
}

TEST_F(Music, WithTheSoundOffTheWinCheerIsSilentAndKeepsItsSourcesPitch) {
    Start(false);
    // A pitch set by hand shows that the silent cheer leaves it alone, where the silent jingle
    // plays at pitch 0.
    Source(1, 1).pitch = 1.3f;
    Call("WinVolDownMusic");
    runner.RunFrame();
    const auto plays = PlaysOf("sfxWin");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].volume, 0.0f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.3f);
    EXPECT_EQ(music().volume, 0.0f);
}

} // namespace
} // namespace test
