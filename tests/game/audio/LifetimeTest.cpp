// One manager for the whole run: the first outlives its scene, and the copy a later scene brings
// leaves without taking over or restarting anything.
#include "game/audio/SoundRig.h"

#include "game/audio/SoundManager.h"
#include "engine/audio/AudioSource.h"

namespace test {
namespace {

class Lifetime : public SoundRig {
protected:
    Lifetime() {
        WriteScene("First");
        // A later scene's copy would start the finale music if it ever got going.
        WriteScene("Second", {.finalScene = true});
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

    ChangeScene("Second");
    EXPECT_EQ(engine().scenes().activeSceneName(), "Second");
    EXPECT_EQ(&manager(), first);
    EXPECT_EQ(Managers(), 1u);
    EXPECT_EQ(engine().FindGameObjectsWithTag(audio::SoundManager::Tag).size(), 1u);
    EXPECT_TRUE(manager().pauseMusic);
    EXPECT_GT(Source(0, 0).time(), musicTime);
    EXPECT_EQ(PlaysOf("music").size(), 1u);
    EXPECT_TRUE(PlaysOf("finalMusic").empty());
}

TEST_F(Lifetime, TheSurvivorKeepsServingSceneAfterScene) {
    Load("First");
    runner.RunFrame();
    audio::SoundManager* first = &manager();
    for (const char* scene : {"Second", "First", "Second"}) {
        SCOPED_TRACE(scene);
        ChangeScene(scene);
        EXPECT_EQ(&manager(), first);
        EXPECT_EQ(Managers(), 1u);
        Call("Colectables");
        runner.RunFrame();
        EXPECT_TRUE(Source(2, 0).isPlaying());
    }
}

// A manager removed by hand leaves the place free: the next scene's copy takes it and survives.
TEST_F(Lifetime, ACopyTakesOverWhenTheRegisteredManagerIsGone) {
    Load("First");
    runner.RunFrame();
    engine().DestroyNow(manager().gameObject());
    ChangeScene("Second");
    ASSERT_EQ(Managers(), 1u);
    audio::SoundManager* second = &manager();
    EXPECT_TRUE(second->finalScene);
    EXPECT_EQ(PlaysOf("finalMusic").size(), 1u);
    ChangeScene("First");
    EXPECT_EQ(&manager(), second);
}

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
