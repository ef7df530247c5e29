// One manager for the whole run: the first outlives its scene, and the copy a later scene brings
// leaves without taking over or restarting anything; what that copy was there for (the finale's
// music, the menu's quiet) the survivor does.
#include "game/audio/SoundRig.h"

#include "game/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"

namespace test {
namespace {

class Lifetime : public SoundRig {
protected:
    Lifetime() {
        WriteScene("First");
        WriteScene("Second", {.finalScene = true});
        WriteScene("Level");
        WriteScene("Menu", {.menu = true});
    }
    void ChangeScene(const std::string& name) {
        engine().scenes().LoadScene(name);
        runner.RunFrame();
        runner.RunFrame();
    }
    size_t Managers() { return engine().FindObjectsOfType<audio::SoundManager>().size(); }
};

TEST_F(Lifetime, TheFirstManagerOutlivesItsSceneAndALaterCopyLeaves) {
    Load("First");
    RunSeconds(1);
    audio::SoundManager* first = &manager();
    const float musicTime = Source(0, 0).time();
    ASSERT_GT(musicTime, 0.5f);

    ChangeScene("Level");
    EXPECT_EQ(engine().scenes().activeSceneName(), "Level");
    EXPECT_EQ(&manager(), first);
    EXPECT_EQ(Managers(), 1u);
    EXPECT_EQ(engine().FindGameObjectsWithTag(audio::SoundManager::Tag).size(), 1u);
    EXPECT_TRUE(manager().pauseMusic);
    EXPECT_GT(Source(0, 0).time(), musicTime);
    EXPECT_EQ(PlaysOf("music").size(), 1u);
    EXPECT_TRUE(PlaysOf("finalMusic").empty());
}

// Reaching the finale from the levels, its copy leaves at once; the survivor starts the finale
// music the copy would have started, over the level music as a finale opened first has it.
TEST_F(Lifetime, TheFinalesCopyHasTheSurvivorStartTheFinaleMusic) {
    Load("First");
    RunSeconds(1);
    ASSERT_TRUE(PlaysOf("finalMusic").empty());
    ChangeScene("Second");
    const auto plays = PlaysOf("finalMusic");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, Value("flVolFinalMusic"));
    EXPECT_TRUE(Source(0, 1).isPlaying());
    EXPECT_TRUE(Source(0, 0).isPlaying());
    EXPECT_EQ(PlaysOf("music").size(), 1u);
    EXPECT_EQ(Managers(), 1u);
}

// Back in the menu from a level or the finale, neither tune plays over the menu's own music; the
// next level's start lowers the music back in where it stopped.
class BackInTheMenu : public Lifetime, public ::testing::WithParamInterface<const char*> {};

TEST_P(BackInTheMenu, TheMusicIsHeldUntilTheNextLevelBringsItBack) {
    Load("First");
    Call("DownVolMusic", Flag(false));
    RunSeconds(1);
    ChangeScene(GetParam());
    ChangeScene("Menu");
    const float heldAt = Source(0, 0).time();
    RunSeconds(1);
    EXPECT_FALSE(Source(0, 0).isPlaying());
    EXPECT_FALSE(Source(0, 1).isPlaying());
    EXPECT_FLOAT_EQ(Source(0, 0).time(), heldAt);
    EXPECT_TRUE(manager().pauseMusic);

    ChangeScene("Level");
    Call("DownVolMusic", Flag(false));
    runner.RunFrame();
    EXPECT_TRUE(Source(0, 0).isPlaying());
    EXPECT_GT(Source(0, 0).time(), heldAt);
    EXPECT_FALSE(manager().pauseMusic);
    EXPECT_EQ(PlaysOf("music").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(From, BackInTheMenu, ::testing::Values("Level", "Second"),
                         [](const auto& info) { return std::string(info.param) == "Level" ? "ALevel" : "TheFinale"; });

struct MicroAnimCase {
    const char* name;
    bool microAnimObject;
    int child;
    bool gateCutsItOff;
};

const MicroAnimCase MicroAnimCases[] = {
    {"OnItsOwnSource", true, 6, false},
    {"SharingTheGateSource", false, 3, true},
};

class MicroAnimSource : public Lifetime, public ::testing::WithParamInterface<MicroAnimCase> {};

// The source is chosen when the manager is created and kept for the rest of the run.
TEST_P(MicroAnimSource, IsChosenAtCreationByTheMicroAnimObject) {
    const MicroAnimCase& c = GetParam();
    WriteScene("First", {.microAnimObject = c.microAnimObject});
    WriteScene("Second", {.microAnimObject = !c.microAnimObject});
    Load("First");
    ChangeScene("Second");
    Call("MicroAnim", ClipArg("tap"));
    runner.RunFrame();
    EXPECT_EQ(ClipOf(Source(c.child, 0)), "tap");
    Call("GateSound");
    runner.RunFrame();
    EXPECT_EQ(ClipOf(Source(c.child, 0)) != "tap", c.gateCutsItOff);
    EXPECT_TRUE(Source(3, 0).isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Rigs, MicroAnimSource, ::testing::ValuesIn(MicroAnimCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A rig missing sources is a content fault: reported, and the sounds it lacks are not heard,
// but nothing breaks.
TEST_F(Lifetime, ARigWithoutSourcesIsReportedAndStaysQuiet) {
    TempDir::WriteFile(content / "scenes" / "Bare.json",
                       R"({"objects": [{"name": "JsonLoad", "components": {"JsonLoad": {"fileName": "dados"}}},
                           {"name": "Music", "tag": "Music", "components": {"SoundManager": {}}}]})");
    engine().scenes().Configure(content.Path());
    Load("Bare");
    runner.RunFrame();
    for (const EffectCase& effect : Effects) Call(effect.op);
    Call("WinAudio", Number(1));
    Call("ClockTime", Flag(true));
    runner.RunFrame();
    EXPECT_TRUE(record().Plays().empty());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "child 16 lacks audio source 2"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "has no sound record"));
}

} // namespace
} // namespace test
