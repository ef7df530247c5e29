// Path saws: the loop of waypoints and its wrap, the pause, hard mode, and the death of the animal.
#include "SawTest.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/PlayerControl.h"
#include "game/hazards/SawBehaviour.h"
#include "game/hazards/SawHandler.h"

namespace test {
namespace {

using hazards::SawBehaviour;
using hazards::SawHandler;

// The saw covers 1.5 times this number in cells each second, so a normal run goes 2 * 1.5 = 3
// cells a second; the leg times and distances in the tests below rest on that pace.
constexpr float PathSpeed = 2; // 3 cells a second

class PathSawTest : public SawTest {
protected:
    // A saw starting at the origin with markers at the given places.
    void AddPathSaw(const std::vector<eng::Vec3>& markers) {
        // The saw and its markers are children of one handler, and the markers are created in the
        // order of the list, which is the order the loop test expects the saw to visit them in.
        eng::GameObject& handler = Object("SawHandler");
        handler.AddComponent<SawHandler>();
        eng::GameObject& saw = Object("Saw", &handler);
        saw.SetTag("Damage");
        saw.AddComponent<eng::BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
        saw.AddComponent<eng::Rigidbody>().isKinematic = true;
        sawAnim = &AddAnimator(saw, {"Spin"}, {"active"});
        auto& behaviour = saw.AddComponent<SawBehaviour>();
        behaviour.active = true;
        behaviour.speed = PathSpeed;
        behaviour.hardSpeedMutiplie = 1.5f;
        for (const eng::Vec3& place : markers) Object("Marker", &handler).transform().SetPosition(place);
    }
    // Looked up afresh on each call, since the table tests unload the scene and build a new saw
    // for each case. It needs a saw in the scene.
    SawBehaviour& saw() { return *engine().FindObjectOfType<SawBehaviour>(); }
    eng::Vec3 At() { return saw().transform().position(); }
    // The places the saw turns at, in order, over the given time.
    std::vector<eng::Vec3> TurnsWithin(float seconds) {
        // A turn is seen as a change of nextPosition between two frames, and the place noted is
        // where the saw stands after that frame. The first heading is read before any frame runs,
        // so the scene must have begun already.
        std::vector<eng::Vec3> turns;
        eng::Vec3 heading = saw().nextPosition;
        for (int i = 0; i < static_cast<int>(seconds / runner.frameTime()); ++i) {
            RunFrames(1);
            if (saw().nextPosition != heading) {
                turns.push_back(At());
                heading = saw().nextPosition;
            }
        }
        return turns;
    }

    eng::Animator* sawAnim = nullptr;
};

// The loop runs marker after marker, back to the start and round again, without rest; one marker
// makes a shuttle, and a loop of the start alone stands.
TEST_F(PathSawTest, TheSawRunsItsLoopRoundAndRoundWithoutRest) {
    struct Case {
        const char* name;
        std::vector<eng::Vec3> markers;
        // The legs are 4, 4, about 5.66 and 4 cells, so the fourth turn comes after 17.66 / 3 =
        // 5.9 s and the fifth not before 7.2 s; 6.2 s lies between them.
        float seconds;
        std::vector<eng::Vec3> turns;
    } cases[] = {
        {"two markers", {{4, 0, 0}, {4, 0, 4}}, 6.2f, {{4, 0, 0}, {4, 0, 4}, {0, 0, 0}, {4, 0, 0}}},
        {"one marker", {{3, 0, 0}}, 4.2f, {{3, 0, 0}, {0, 0, 0}, {3, 0, 0}, {0, 0, 0}}},
        {"no marker", {}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine().UnloadScene();
        AddPathSaw(c.markers);
        Begin();
        EXPECT_TRUE(sawAnim->GetBool("active"));
        EXPECT_EQ(saw().nextPosition, c.markers.empty() ? eng::Vec3(0, 0, 0) : c.markers.front());
        const std::vector<eng::Vec3> turns = TurnsWithin(c.seconds);
        // Must stop the test on a mismatch, as the loop below indexes both lists.
        ASSERT_EQ(turns.size(), c.turns.size());
        for (size_t i = 0; i < turns.size(); ++i) EXPECT_LT(glm::distance(turns[i], c.turns[i]), 1e-4f) << i;
        if (c.markers.empty()) {
            EXPECT_EQ(At(), eng::Vec3(0, 0, 0));
        }
    }
}

TEST_F(PathSawTest, HardModeAndThePauseSetItsPace) {
    struct Case {
        int difficulty;
        bool paused;
        float cellsInOneSecond;
    } cases[] = {{0, false, PathSpeed * 1.5f}, {1, false, PathSpeed * 1.5f * 1.5f}, {0, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty * 10 + c.paused);
        engine().UnloadScene();
        AddPathSaw({{10, 0, 0}});
        Begin(c.difficulty);
        manager->PauseGame(c.paused);
        const float from = At().x;
        RunSeconds(1);
        EXPECT_NEAR(At().x - from, c.cellsInOneSecond, 0.01f);
    }
}

TEST_F(PathSawTest, SwitchedOffItStandsAndItsFlagFollows) {
    AddPathSaw({{10, 0, 0}});
    Begin();
    // Switched off through the handler but on again through the saw itself, so both ways are
    // covered.
    engine().FindObjectOfType<SawHandler>()->SetActive(false);
    EXPECT_FALSE(sawAnim->GetBool("active"));
    const eng::Vec3 held = At();
    RunSeconds(1);
    EXPECT_EQ(At(), held);
    saw().SetActive(true);
    RunSeconds(1);
    EXPECT_GT(At().x, 2.5f);
}

TEST_F(PathSawTest, ASawThatReachesTheAnimalKillsIt) {
    AddPathSaw({{4, 0, 0}});
    // On the saw's first leg and short of its marker at 4, so the saw still has way to go when it
    // kills and its standing still afterwards comes from the level's end.
    AddAnimal({3, 0, 0});
    Begin();
    ASSERT_TRUE(runner.RunUntil([&] { return manager->dead; }, 120)) << "the saw passed the animal by";
    EXPECT_TRUE(manager->endGame);
    const eng::Vec3 held = At();
    RunSeconds(0.5f);
    EXPECT_EQ(At(), held) << "the saw ran on after the level ended";
}

} // namespace
} // namespace test
