// Sound sources played in game time, as the headless record hears them.
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipRecipe.h"
#include "engine/core/Time.h"
#include "engine/device/LogCapture.h"
#include "engine/ui/SceneFolder.h"

namespace {

using eng::AudioEvent;
using Kind = eng::AudioEvent::Kind;

// The length of a frame in seconds. It isn't exact in binary, so most times below are compared
// within a small tolerance.
constexpr float Frame = 0.1f;

// A recipe with a single sine layer. Its duration is the length of the clip, which is what these
// tests count on.
std::string Tone(float seconds) {
    return R"({"layers": [{"wave": "sine", "frequency": 440, "duration": )" + std::to_string(seconds) + "}]}";
}

// Runs code inside a frame's update, where game code starts its sounds.
struct Script : eng::Component {
    // Runs in one update and is then gone.
    std::function<void()> step;
    void Update() override {
        // The function is taken out of the field before it is called, so it runs once, and it may
        // set a new step without destroying itself while running.
        if (step) std::exchange(step, nullptr)();
    }
};

// An engine with two clips (beep lasts 0.5 s, boop 0.2 s) and an object to put sources on.
class Speaker {
public:
    // The recipes must be on disk before Clip loads them. The script sits on the same object as
    // the sources.
    Speaker() {
        folder.Write("sounds/beep.json", Tone(0.5f));
        folder.Write("sounds/boop.json", Tone(0.2f));
        script = &speaker.AddComponent<Script>();
    }

    // Returns the same shared clip when asked again, and lets the LoadError of a bad recipe
    // through to the caller.
    std::shared_ptr<eng::AudioClipData> Clip(const std::string& name) {
        return folder.engine.assets().Load<eng::AudioClipData>("sounds/" + name + ".json");
    }
    // Adds another source to the one object on each call, so a test can have several side by side.
    eng::AudioSource& Source(const std::string& clip) {
        auto& source = speaker.AddComponent<eng::AudioSource>();
        source.clip = Clip(clip);
        return source;
    }
    // Runs the step inside exactly one frame. A sound started there begins with that frame, so its
    // position is still 0 when this returns. In a fresh engine the first call ends at a game time
    // of 0.1 s.
    void During(std::function<void()> step) {
        script->step = std::move(step);
        folder.engine.Frame(Frame);
    }
    void Advance(float seconds) {
        // Rounded, because a quotient such as 0.3 / 0.1 in floats may come out just under 3, and
        // cutting it off would lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / Frame)); ++i) folder.engine.Frame(Frame);
    }
    const eng::AudioRecorder& record() const { return *eng::AudioSystem::Get().recorder(); }
    // Copies the events of one kind, in the order they were recorded.
    std::vector<AudioEvent> Events(Kind kind) const {
        std::vector<AudioEvent> found;
        for (const AudioEvent& e : record().events())
            if (e.kind == kind) found.push_back(e);
        return found;
    }

    // Declared first because the initialiser of the object below uses its engine, and members are
    // built in the order of declaration.
    test::SceneFolder folder;
    eng::GameObject& speaker = folder.engine.CreateObject("Speaker");
    Script* script = nullptr;
};

// Gives each test a fresh engine. Tests that need several engines, or must set something up before
// there is one, make a Speaker themselves.
class Sound : public ::testing::Test, public Speaker {};

// Volume and pitch are changed after Play but within the same step, and the play must still be
// recorded with them.
TEST_F(Sound, TheRecordHoldsWhatPlayedWithTheSettingsItEndedTheFrameWith) {
    auto& source = Source("beep");
    During([&] {
        source.Play();
        source.volume = 0.3f;
        source.pitch = 1.5f;
    });
    const auto plays = record().Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "beep");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.5f);
    EXPECT_FALSE(plays[0].loop);
    EXPECT_NEAR(plays[0].time, 0.1, 1e-6);
    EXPECT_FLOAT_EQ(plays[0].offset, 0);

    source.volume = 7; // used within 0..1
    // A change is recorded when a frame passes. The volume of 7 is heard as 1 and muting as 0,
    // which makes two volume events. The second of the two muted frames adds none, since nothing
    // changed in it.
    Advance(Frame);
    source.mute = true;
    source.pitch = -1; // used within 0..3
    Advance(2 * Frame);
    const auto volumes = Events(Kind::Volume);
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_FLOAT_EQ(volumes[0].volume, 1);
    EXPECT_FLOAT_EQ(volumes[1].volume, 0);
    ASSERT_EQ(Events(Kind::Pitch).size(), 1u);
    EXPECT_FLOAT_EQ(Events(Kind::Pitch)[0].pitch, 0);
}

// The call comes at 0.1 s, so a delay of 0.25 s is over at 0.35 s and the sound starts on the next
// frame, at 0.4 s. It starts 0.05 s into the clip to make up for being late. With a pitch of 0 the
// clip doesn't move, so the offset is 0 too.
TEST(AudioSource, ADelayedSoundStartsOnceTheDelayHasPassedInGameTime) {
    const struct {
        float pitch, delay;
        double startsAt;
        float offset;
    } cases[] = {
        {1, 0.25f, 0.4, 0.05f},
        {0, 0.25f, 0.4, 0}, // the delay is in seconds, whatever the pitch
        {2, 0.3f, 0.4, 0},  // ends within rounding of a frame: starts on that frame
        {1, 0, 0.1, 0},
    };
    for (const auto& c : cases) {
        // A new engine for each case, so that the clock starts at 0 again and startsAt means the
        // same in every row.
        Speaker scene;
        auto& source = scene.Source("beep");
        source.pitch = c.pitch;
        scene.During([&] { source.PlayDelayed(c.delay); });
        EXPECT_TRUE(source.isPlaying()) << "waiting out a delay counts as playing";
        while (scene.record().Plays().empty() && eng::Time::time() < 2) scene.Advance(Frame);
        const auto plays = scene.record().Plays();
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_NEAR(plays[0].time, c.startsAt, 1e-5) << c.pitch << " " << c.delay;
        EXPECT_NEAR(plays[0].offset, c.offset, 1e-5) << c.pitch << " " << c.delay;
    }
}

// The position is 0.2 s at the pause and still 0.2 s a second later. Two more frames bring it to
// 0.4 s and a third to the end at 0.5 s.
TEST_F(Sound, PauseHoldsThePositionUntilUnPause) {
    auto& source = Source("beep");
    During([&] { source.Play(); });
    Advance(2 * Frame);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    Advance(1);
    EXPECT_NEAR(source.time(), 0.2f, 1e-5);
    source.UnPause();
    Advance(2 * Frame);
    EXPECT_NEAR(source.time(), 0.4f, 1e-5);
    EXPECT_TRUE(source.isPlaying());
    Advance(Frame);
    EXPECT_FALSE(source.isPlaying()) << "the clip ended 0.5 s in";
    const auto& events = record().events();
    std::vector<Kind> kinds;
    for (const AudioEvent& e : events) kinds.push_back(e.kind);
    // A clip that runs out is recorded as Stop, just like one stopped by hand, and UnPause is
    // recorded as Resume on the way.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Pause, Kind::Resume, Kind::Stop}));
}

// The rest of the wait has to be kept: with 0.2 s left, UnPause at 1.2 s makes the sound start at
// 1.4 s. If the delay had run on during the pause, the sound would have been overdue at 1.2 s.
TEST_F(Sound, PauseAlsoHoldsADelay) {
    auto& source = Source("beep");
    During([&] { source.PlayDelayed(0.3f); }); // due at 0.4
    Advance(Frame);
    source.Pause(); // at 0.2, with 0.2 s to wait
    Advance(1);
    source.UnPause(); // at 1.2
    Advance(1);
    const auto plays = record().Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_NEAR(plays[0].time, 1.4, 1e-5);
    EXPECT_TRUE(Events(Kind::Pause).empty()) << "nothing was sounding to pause";
}

// The position moves by run * pitch. The looping clip at pitch 1 wraps round after 0.7 s to 0.7 -
// 0.5 = 0.2, and at pitch 2 the clip is through after 0.25 s. A finished source reports time 0. At
// pitch 0 a clip stays at its start and counts as playing for as long as it is left.
TEST_F(Sound, ClipsEndUnlessTheyLoopAndThePitchSetsThePace) {
    const struct {
        bool loop;
        float pitch, run;
        bool playing;
        float time;
    } cases[] = {
        {false, 1, 0.6f, false, 0},   {true, 1, 0.7f, true, 0.2f}, {false, 2, 0.3f, false, 0},
        {false, 0.5f, 0.8f, true, 0.4f}, {false, 0, 5, true, 0},      {true, 0, 5, true, 0},
    };
    for (const auto& c : cases) {
        auto& source = Source("beep");
        source.loop = c.loop;
        source.pitch = c.pitch;
        During([&] { source.Play(); });
        Advance(c.run);
        EXPECT_EQ(source.isPlaying(), c.playing) << c.loop << " " << c.pitch;
        EXPECT_NEAR(source.time(), c.time, 1e-4) << c.loop << " " << c.pitch;
        // The next case adds its source to the same object, so the looping and the motionless ones
        // are ended here.
        source.Stop();
    }
}

// Each play gets a voice number of its own, and the Stop event carries it. That is how the record
// tells which of the two sounds ended.
TEST_F(Sound, SourcesOnOneObjectPlayAndStopApart) {
    auto& first = Source("beep");
    auto& second = Source("boop");
    second.loop = true;
    During([&] {
        first.Play();
        second.Play();
    });
    first.Stop();
    EXPECT_FALSE(first.isPlaying());
    EXPECT_TRUE(second.isPlaying());
    const auto plays = record().Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "beep");
    EXPECT_EQ(plays[1].clip, "boop");
    EXPECT_NE(plays[0].voice, plays[1].voice);
    // No frame has passed since Stop was called: the record has the event at once.
    ASSERT_EQ(Events(Kind::Stop).size(), 1u);
    EXPECT_EQ(Events(Kind::Stop)[0].voice, plays[0].voice);
}

// Play on a source that is already sounding ends the old voice and starts a new one, so the record
// has two plays and one Stop, which belongs to the first voice.
TEST_F(Sound, PlayingAgainStartsFromTheBeginning) {
    auto& source = Source("beep");
    During([&] { source.Play(); });
    Advance(2 * Frame);
    During([&] { source.Play(); });
    EXPECT_NEAR(source.time(), 0, 1e-6);
    const auto plays = record().Plays();
    ASSERT_EQ(plays.size(), 2u);
    ASSERT_EQ(Events(Kind::Stop).size(), 1u);
    EXPECT_EQ(Events(Kind::Stop)[0].voice, plays[0].voice);
}

// The one-shot's scale multiplies the source's volume, 0.8 * 0.5 = 0.4. It takes the volume from
// the source but not the looping.
TEST_F(Sound, AOneShotPlaysOverTheClipAndStopEndsBoth) {
    auto& source = Source("beep");
    source.loop = true;
    source.volume = 0.8f;
    During([&] {
        source.Play();
        source.PlayOneShot(Clip("boop"), 0.5f);
    });
    auto plays = record().Plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.4f);
    EXPECT_FALSE(plays[1].loop) << "a one-shot never loops";
    // Three frames are longer than the 0.2 s of the one-shot, so it has ended by itself.
    Advance(3 * Frame);
    ASSERT_EQ(Events(Kind::Stop).size(), 1u) << "the one-shot ended, the looping clip goes on";
    EXPECT_TRUE(source.isPlaying());
    // Started in this frame, the second one-shot is still sounding when Stop is called. Stop then
    // ends two voices, which with the earlier one makes three Stop events.
    During([&] { source.PlayOneShot(Clip("boop")); });
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Events(Kind::Stop).size(), 3u);
}

// Here the source comes from a scene file and starts without a call to Play. Hiding the object
// ends the sound at once, without waiting for a frame.
TEST_F(Sound, ASourceSoundsOnlyWhileItsObjectIsActive) {
    folder.LoadText(R"({"objects": [{"name": "Music", "components": {"AudioSource": {"clip": "sounds/beep.json", "loop": true}}}]})");
    Advance(Frame);
    ASSERT_EQ(record().Plays().size(), 1u) << "plays on awake";
    eng::GameObject& music = folder.Object("Music");
    music.SetActive(false);
    EXPECT_EQ(Events(Kind::Stop).size(), 1u);
    eng::LogCapture log;
    // Play on a hidden object logs a warning and is dropped. It isn't kept for later either, as
    // the total of two plays below shows.
    music.GetComponent<eng::AudioSource>()->Play();
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "'Music' is switched off"));
    music.SetActive(true);
    Advance(Frame);
    EXPECT_EQ(record().Plays().size(), 2u) << "and again when it comes back";
    eng::Destroy(&music);
    // The destruction is checked after a frame has run, unlike the hiding above.
    Advance(Frame);
    EXPECT_EQ(Events(Kind::Stop).size(), 2u);
}

// Swapping the output must not restart sounds. The music has played for 0.1 s before the swap and
// reaches 0.2 s in the next frame, so it enters the new record at that offset and not at 0.
TEST_F(Sound, ANewOutputTakesOverTheSoundsUnderWay) {
    auto& music = Source("beep");
    music.loop = true;
    auto& paused = Source("beep");
    During([&] {
        music.Play();
        paused.Play();
    });
    Advance(Frame);
    paused.Pause();
    auto output = std::make_unique<eng::AudioRecorder>();
    // Taken before the pointer is moved away. The audio system owns the recorder from then on, and
    // the reference stays good because the recorder itself doesn't move.
    const eng::AudioRecorder& window = *output;
    eng::AudioSystem::Get().SetOutput(std::move(output));
    Advance(Frame);
    ASSERT_EQ(window.Plays().size(), 1u) << "the paused sound waits for UnPause";
    EXPECT_NEAR(window.Plays()[0].offset, 0.2f, 1e-5);
    Advance(Frame);
    paused.UnPause();
    Advance(Frame);
    ASSERT_EQ(window.Plays().size(), 2u);
    EXPECT_NEAR(window.Plays()[1].offset, 0.2f, 1e-5) << "0.1 s before the pause, 0.1 s after";
}

// A recipe loaded directly is blamed by its own file and the key inside it. When a scene asks for
// the same recipe, the error points to the scene file, the object and the field "AudioSource.clip"
// that named it.
TEST_F(Sound, RecipesLoadAsClipsAndBadOnesNameTheirFileAndKey) {
    const auto beep = Clip("beep");
    EXPECT_EQ(beep->name, "beep");
    EXPECT_NEAR(beep->Length(), 0.5f, 1e-4);
    EXPECT_EQ(Clip("beep"), beep) << "loaded once";

    folder.Write("sounds/bad.json", R"({"layers": [{"wave": "hum", "frequency": 440, "duration": 0.1}]})");
    try {
        Clip("bad");
        ADD_FAILURE() << "a bad recipe loaded";
    } catch (const eng::LoadError& e) {
        EXPECT_EQ(e.file(), "sounds/bad.json");
        EXPECT_EQ(std::string(e.what()).find("sounds/bad.json"), std::string(e.what()).rfind("sounds/bad.json"))
            << "the file is named once: " << e.what();
        EXPECT_NE(std::string(e.what()).find("layers[0].wave"), std::string::npos) << e.what();
    }
    try {
        folder.LoadText(R"({"objects": [{"name": "Speaker2", "components": {"AudioSource": {"clip": "sounds/bad.json"}}}]})");
        ADD_FAILURE() << "a scene with a bad recipe loaded";
    } catch (const eng::LoadError& e) {
        EXPECT_EQ(e.file(), "scenes/test.json");
        EXPECT_EQ(e.object(), "Speaker2");
        EXPECT_EQ(e.key(), "AudioSource.clip");
    }
}

} // namespace

// A window's clips are made as they first play: until then they hold nothing, and then they hold
// what a clip made on loading holds, and play for as long.
TEST(SoundMadeOnFirstPlay, IsMadeAsItStartsAndSoundsAsAClipMadeOnLoading) {
    // The clip to compare with, built straight from the same recipe while making on first play is
    // still off.
    std::string error;
    const auto made = eng::ClipRecipe::FromJson(nlohmann::json::parse(Tone(0.5f)), "beep", &error);
    ASSERT_TRUE(made) << error;
    // The setting is shared by the whole program, so it is on just while the clip is loaded and is
    // put back straight away for the tests that follow. The clip loaded meanwhile still waits for
    // its first play, even though the setting is off by then.
    eng::ClipRecipe::SynthesiseOnFirstPlay(true);
    Speaker later;
    auto& source = later.Source("beep");
    eng::ClipRecipe::SynthesiseOnFirstPlay(false);
    EXPECT_TRUE(source.clip->samples.empty());
    // Starting the clip fills in its samples within this frame. The sound is at position 0
    // afterwards, so 0.4 s later it is still inside its 0.5 s, and 0.2 s after that it is over.
    later.During([&] { source.Play(); });
    EXPECT_EQ(source.clip->samples, made->samples);
    EXPECT_TRUE(source.isPlaying());
    later.Advance(0.4f);
    EXPECT_TRUE(source.isPlaying()) << "plays its whole length";
    later.Advance(0.2f);
    EXPECT_FALSE(source.isPlaying());
}

// Each fresh engine loads its clips from the recipes it finds, even where an earlier one loaded
// a clip of the same name or the same recipe.
TEST(SoundLoadedAgain, IsMadeFromTheRecipeAndNamedAfterTheFile) {
    struct Case {
        const char* file;
        float seconds;
    };
    // The second case reuses the first one's name with another recipe, so a clip kept by name
    // would still last 0.5 s. The third reuses the first one's recipe under another name, so a
    // clip kept by recipe would still be called "beep". The last repeats the first after both.
    const Case cases[] = {{"beep", 0.5f}, {"beep", 0.3f}, {"boop", 0.5f}, {"beep", 0.5f}};
    for (const Case& c : cases) {
        // The folder and its engine live for one round, so nothing carries over to the next except
        // what the program keeps outside an engine.
        test::SceneFolder folder;
        folder.Write(std::string("sounds/") + c.file + ".json", Tone(c.seconds));
        const auto clip = folder.engine.assets().Load<eng::AudioClipData>(std::string("sounds/") + c.file + ".json");
        EXPECT_EQ(clip->name, c.file);
        EXPECT_NEAR(clip->Length(), c.seconds, 1e-4f) << c.file;
    }
}
