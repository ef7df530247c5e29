// The spike passage: set off by the animal crossing it, warning, spikes out, back in, and the level end.
#include "game/board/BoardTest.h"

#include "game/board/PlayerControl.h"
#include "engine/anim/Animator.h"
#include "engine/device/Vibration.h"
#include "engine/physics/BoxCollider.h"
#include "game/mechanics/EspinhosPassagem.h"

namespace test {
namespace {

using mechanics::EspinhosPassagem;

// Start builds the scene and runs its first frame, so it comes before CrossTheTrap, State and
// trap(), which use the animator and the trap it made. Times are counted from the moment
// CrossTheTrap returns.
class SpikesTest : public BoardTest {
protected:
    // A trap at (1, 0, 0) on the animal's way from (0, 0, 0) to the wall at (3, 0, 0).
    EspinhosPassagem& Start(bool botTrap = false) {
        eng::GameObject& object = Object("Spikes");
        object.SetLayer(MudLayer);
        object.transform().SetPosition({1, 0, 0});
        auto& zone = object.AddComponent<eng::BoxCollider>();
        zone.SetSize({0.9f, 0.9f, 0.9f});
        zone.SetTrigger(true);
        anim = &AddAnimator(object, {"EspinhoPreSainda", "EspinhoSaindo", "EspinhosSaindoBaixo", "EspinhoVoltando",
                                     "EspinhoVoltandoBaixo"});
        auto& trap = object.AddComponent<EspinhosPassagem>();
        trap.botTrap = botTrap;
        trap.timeEspinho = 1;
        // Both times count from the start of the cycle: the spikes come out at 1 s and go back in
        // at 2 s, which leaves them out for 1 s, not 2.
        trap.timeReturn = 2;
        AddBlock({3, 0, 0});
        AddAnimal({0, 0, 0});
        manager = &AddManager(1, 2);
        Enter();
        RunFrames(1);
        return trap;
    }
    void CrossTheTrap() {
        Swipe(eng::SwipeDirection::Right);
        runner.RunUntil([&] { return runner.queuedFrames() == 0; }, 10);
        // ASSERT_TRUE leaves only this helper; the calling test carries on.
        ASSERT_TRUE(runner.RunUntil([&] { return trap().active; }, 100)) << "crossing did not set the trap off";
    }
    EspinhosPassagem& trap() { return *engine().FindObjectOfType<EspinhosPassagem>(); }
    std::string State() { return anim->CurrentState(); }

    eng::Animator* anim = nullptr;
    board::GameManager* manager = nullptr;
};

// Seconds after the animal set the trap off, and the state the trap shows then.
TEST_F(SpikesTest, ACrossingRunsOneCycleOfWarningSpikesOutAndBackIn) {
    struct Case {
        bool botTrap;
        const char* out;
        const char* backIn;
    } cases[] = {{false, "EspinhoSaindo", "EspinhoVoltando"}, {true, "EspinhosSaindoBaixo", "EspinhoVoltandoBaixo"}};
    for (const Case& c : cases) {
        // Each case needs a scene of its own: Start would otherwise add a second trap, animal and
        // manager, and trap() looks up just one.
        engine().UnloadScene();
        Start(c.botTrap);
        CrossTheTrap();
        EXPECT_EQ(State(), "EspinhoPreSainda");
        RunSeconds(0.9f);
        EXPECT_EQ(State(), "EspinhoPreSainda") << "out too early";
        RunSeconds(0.2f);
        EXPECT_EQ(State(), c.out);
        // At 1.1 s the entry must be ignored. Had it restarted the cycle, the check at 1.9 s would
        // see the warning, only 0.8 s into the new cycle.
        trap().OnTriggerEnter(*engine().Find("Player")->GetComponent<eng::Collider>());
        RunSeconds(0.8f);
        EXPECT_EQ(State(), c.out) << "entering during a cycle started another";
        RunSeconds(0.2f);
        EXPECT_EQ(State(), c.backIn);
        EXPECT_FALSE(trap().active);
        EXPECT_EQ(trap().stopWatch, 0);
        RunSeconds(2);
        EXPECT_EQ(State(), c.backIn) << "an idle trap cycled by itself";
    }
}

TEST_F(SpikesTest, TheCycleRunsOnThroughAPause) {
    Start();
    CrossTheTrap();
    manager->pauseGame = true;
    RunSeconds(1.1f);
    EXPECT_EQ(State(), "EspinhoSaindo");
}

// A level end retracts spikes that are out or coming, once; a trap set off again warns first.
TEST_F(SpikesTest, TheLevelEndRetractsACycleOnce) {
    Start();
    CrossTheTrap();
    RunSeconds(1.1f);
    // The end comes at 1.1 s, so the retraction one frame later is due to it and not to
    // timeReturn, still 0.9 s away.
    manager->SetEndGame(true);
    RunFrames(1);
    EXPECT_EQ(State(), "EspinhoVoltando");
    EXPECT_FALSE(trap().active);
    EXPECT_FALSE(trap().endEspinho);

    manager->SetEndGame(false);
    // A stopwatch left at 1.1 s would already be past timeEspinho = 1, and the next frame would
    // show the spikes out without a warning.
    trap().OnTriggerEnter(*engine().Find("Player")->GetComponent<eng::Collider>());
    RunFrames(1);
    EXPECT_EQ(State(), "EspinhoPreSainda") << "a cycle after the end went on from the old time";
    RunSeconds(1.1f);
    manager->SetEndGame(true);
    RunFrames(1);
    EXPECT_EQ(State(), "EspinhoSaindo") << "retracted at a second end";
}

TEST_F(SpikesTest, TheWarningPulseFollowsTheVibrationSetting) {
    EspinhosPassagem& spikes = Start();
    for (int length : {30, 0}) {
        manager->valorVibration = length;
        // Requests are kept in one shared list, so the 30 of the first pass has to be cleared
        // before the second can expect an empty one.
        eng::Vibration::ClearRequests();
        spikes.VibrationPreSpyke();
        EXPECT_EQ(eng::Vibration::Requests(), length ? std::vector<int64_t>{length} : std::vector<int64_t>{})
            << "vibration switched off asks for no pulse";
    }
}

} // namespace
} // namespace test
