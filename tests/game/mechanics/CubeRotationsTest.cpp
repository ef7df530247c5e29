// Rotating cubes: taking the animal in, the turn and its events, the side zones, letting go, the
// pause, and the turned cube painting nothing.
#include <memory>
#include <utility>
#include <vector>

#include "game/board/BoardTest.h"
#include "game/board/PlayerControl.h"
#include "game/board/Settled.h"
#include "game/board/SquareMudInGame.h"
#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/mechanics/CubeRotationChild.h"
#include "game/mechanics/CubeRotations.h"

namespace test {
namespace {

using board::PlayerControl;
using eng::SwipeDirection;
using eng::Vec3;
using mechanics::CubeRotations;

constexpr float TurnSeconds = 0.5f;

// A quarter turn about the vertical axis with its events: input blocked at once, the animal faced to
// the cube, a point for the hunters, and input given back. The cube lets its solid go while it turns,
// as the shipped turn does.
eng::AnimationTrack Track(eng::TrackProperty property, std::vector<float> times, std::vector<eng::Vec4> values,
                          const char* component = "") {
    eng::AnimationTrack track;
    track.property = property;
    track.component = component;
    track.times = std::move(times);
    track.values = std::move(values);
    return track;
}

std::shared_ptr<eng::AnimatorController> QuarterTurn() {
    auto still = std::make_shared<eng::AnimationClip>();
    still->length = 0.1f;
    still->tracks.push_back(Track(eng::TrackProperty::Rotation, {0}, {{0, 0, 0, 0}}));
    auto turn = std::make_shared<eng::AnimationClip>();
    turn->length = TurnSeconds + 0.1f;
    turn->tracks.push_back(Track(eng::TrackProperty::Rotation, {0, TurnSeconds}, {{0, 0, 0, 0}, {0, 90, 0, 0}}));
    turn->tracks.push_back(Track(eng::TrackProperty::Enabled, {0, TurnSeconds}, {{0, 0, 0, 0}, {1, 0, 0, 0}}, "BoxCollider"));
    auto noArg = std::make_shared<const eng::Json>(nullptr);
    turn->events = {{0, "DesabledMovePlayer", noArg},
                    {0, "ActivesfxCubeRotation", noArg},
                    {TurnSeconds, "RoationPlayer", std::make_shared<const eng::Json>(0)},
                    {TurnSeconds, "AddNewPosHunter", noArg},
                    {TurnSeconds + 0.05f, "ActiveMovePlayer", noArg}};
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->path = "test-cube";
    controller->states.push_back({"Idle", still, {}});
    controller->states.push_back({"BoxRotation", turn, {}});
    return controller;
}

class CubeRotationsTest : public BoardTest {
protected:
    // The cube (tagged "Wall", no body) with its first child, the look the side zones hide, and a
    // holder of four side zones; the other animated object stands apart.
    CubeRotations& AddCube(const Vec3& at, bool turning = true) {
        eng::GameObject& cube = Object("BlocoQueRoda");
        cube.SetTag("Wall");
        cube.transform().SetPosition(at);
        cube.AddComponent<eng::BoxCollider>();
        if (turning)
            cube.AddComponent<eng::Animator>().controller = QuarterTurn();
        else
            AddAnimator(cube, {"Idle", "BoxRotation"});
        auto& rotations = cube.AddComponent<CubeRotations>();
        hint = &Object("Hint", &cube);
        eng::GameObject& zones = Object("Sides", &cube);
        const Vec3 faces[] = {{0.65f, 0, 0}, {-0.65f, 0, 0}, {0, 0, 0.65f}, {0, 0, -0.65f}};
        for (const Vec3& face : faces) {
            eng::GameObject& zone = Object("Side", &zones);
            zone.SetLayer(MudLayer);
            zone.transform().SetLocalPosition(face);
            auto& box = zone.AddComponent<eng::BoxCollider>();
            box.SetSize({0.5f, 0.5f, 0.5f});
            box.SetTrigger(true);
            zone.AddComponent<mechanics::CubeRotationChild>().childs = hint;
        }
        other = &AddAnimator(Object("Plate"), {"PlayColisionBox", "PlayExitBox"});
        rotations.animOtherCube = other;
        return rotations;
    }

    PlayerControl& Start(const Vec3& animalAt) {
        PlayerControl& animal = AddAnimal(animalAt, 5, true);
        manager = &AddManager(5, 1);
        Enter();
        RunFrames(1);
        return animal;
    }

    // Runs frames until the animal is the cube's child, the frame of the contact.
    void RunUntilTaken(PlayerControl& animal, CubeRotations& cube) {
        ASSERT_TRUE(runner.RunUntil([&] { return animal.transform().parent() == &cube.transform(); }, 200));
    }

    eng::GameObject* hint = nullptr;
    eng::Animator* other = nullptr;
    board::GameManager* manager = nullptr;
};

TEST_F(CubeRotationsTest, TheAnimalIsTakenInAtOnceAndTheTurnStartsAFifthOfASecondLater) {
    CubeRotations& cube = AddCube({3, 0, 0}, false);
    PlayerControl& animal = Start({0, 0, 0});
    Swipe(SwipeDirection::Right);
    RunUntilTaken(animal, cube);
    // The contact comes in the physics step, before the frame step of the same frame.
    EXPECT_EQ(other->CurrentState(), "PlayColisionBox");
    EXPECT_FALSE(cube.stop);
    EXPECT_TRUE(cube.desabledChildCount);
    RunSeconds(0.18f);
    EXPECT_EQ(cube.myAnim->CurrentState(), "Empty");
    RunSeconds(0.04f);
    EXPECT_EQ(cube.myAnim->CurrentState(), "BoxRotation");
}

TEST_F(CubeRotationsTest, TheCubeTurnsWithTheAnimalAndLetsItGoTheWayThePlayerSwipes) {
    CubeRotations& cube = AddCube({2, 0, 0});
    AddBlock({2, 0, 4});
    PlayerControl& animal = Start({0, 0, 0});
    Swipe(SwipeDirection::Right);
    RunUntilTaken(animal, cube);
    RunFrames(1);
    EXPECT_FALSE(hint->activeSelf()) << "the side zone the animal came in by hides the look";
    EXPECT_FALSE(board::Standing()) << "a script waits for the turn";
    RunSeconds(0.3f);
    EXPECT_TRUE(animal.playerInAnim) << "no swipes while the cube turns";
    RunSeconds(TurnSeconds + 0.1f);
    EXPECT_FALSE(animal.playerInAnim);
    EXPECT_TRUE(board::Standing());
    // The sides are judged afresh where the animal stands now: the cube lies below it, not to its right.
    EXPECT_TRUE(animal.blRightTrigger);
    EXPECT_FALSE(animal.blDownTrigger);
    // A quarter turn carries the animal from the cube's west side to its north side.
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {2, 0, 1}))
        << animal.transform().position().x << "," << animal.transform().position().z;
    EXPECT_NEAR(animal.transform().eulerAngles().y, 0, 1e-3) << "stands upright on the board";
    const Vec3 facing = animal.persona->transform().forward();
    EXPECT_NEAR(facing.z, -1, 1e-4) << "faces the cube";

    Swipe(SwipeDirection::Up);
    ASSERT_TRUE(runner.RunUntil([&] { return animal.transform().parent() == nullptr; }, 20));
    RunFrames(1);
    EXPECT_EQ(cube.myAnim->CurrentState(), "Idle");
    EXPECT_EQ(other->CurrentState(), "PlayExitBox");
    EXPECT_TRUE(cube.stop);
    EXPECT_TRUE(hint->activeSelf());
    Settle();
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {2, 0, 3}));
}

// Coming in from the north the animal's lower side touched the cube; on the east side it is free.
TEST_F(CubeRotationsTest, AfterTheTurnTheAnimalMaySlideTowardsTheSideItCameIn) {
    CubeRotations& cube = AddCube({2, 0, 2});
    AddBlock({3, 0, 0});
    AddBlock({2, 0, 5});
    PlayerControl& animal = Start({2, 0, 4});
    Swipe(SwipeDirection::Up);
    Settle();
    Swipe(SwipeDirection::Down);
    RunUntilTaken(animal, cube);
    ASSERT_TRUE(runner.RunUntil(board::Standing, 200));
    ASSERT_TRUE(eng::SamePosition(animal.transform().position(), {3, 0, 2}));
    Swipe(SwipeDirection::Down);
    ASSERT_TRUE(runner.RunUntil([&] { return animal.transform().parent() == nullptr; }, 20));
    Settle();
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {3, 0, 1}));
}

TEST_F(CubeRotationsTest, TheTurnsEventsTouchNoAnimalBeforeOneHasComeIn) {
    CubeRotations& cube = AddCube({3, 0, 0}, false);
    PlayerControl& animal = Start({0, 0, 0});
    cube.DesabledMovePlayer();
    EXPECT_FALSE(animal.playerInAnim);
    animal.playerInAnim = true;
    cube.ActiveMovePlayer();
    EXPECT_TRUE(animal.playerInAnim);
}

TEST_F(CubeRotationsTest, ATurnWaitsForThePauseToEndAndAVisitWithinAPauseTurnsNothing) {
    CubeRotations& cube = AddCube({3, 0, 0}, false);
    PlayerControl& animal = Start({2, 0, 0});
    manager->pauseGame = true;
    cube.AfilieitePlay(animal.transform());
    RunSeconds(0.5f);
    EXPECT_TRUE(cube.stop) << "no turn while paused";
    animal.transform().SetParent(nullptr);
    RunFrames(1);
    manager->pauseGame = false;
    RunSeconds(0.5f);
    EXPECT_TRUE(cube.stop);
    EXPECT_EQ(other->CurrentState(), "Empty");

    manager->pauseGame = true;
    cube.AfilieitePlay(animal.transform());
    RunFrames(2);
    manager->pauseGame = false;
    RunSeconds(0.3f);
    EXPECT_EQ(cube.myAnim->CurrentState(), "BoxRotation") << "the turn starts once the level runs";
}

TEST_F(CubeRotationsTest, AnAnimalSwipedAwayBeforeTheTurnBeginsLeavesTheCubeAtRest) {
    CubeRotations& cube = AddCube({3, 0, 0}, false);
    PlayerControl& animal = Start({2, 0, 0});
    cube.AfilieitePlay(animal.transform());
    RunFrames(2);
    animal.ActiveAnimAndDesabledBoxStick();
    RunSeconds(0.4f);
    EXPECT_EQ(cube.myAnim->CurrentState(), "Idle");
    EXPECT_TRUE(cube.stop);

    cube.AfilieitePlay(animal.transform());
    RunSeconds(0.4f);
    EXPECT_EQ(cube.myAnim->CurrentState(), "BoxRotation") << "the next visit turns";
}

// Halfway through a quarter turn the cube's box reaches into every neighbouring cell.
TEST_F(CubeRotationsTest, ATurningCubePaintsNoNeighbouringSquare) {
    AddCube({2, 0, 2});
    std::vector<board::SquareMudInGame*> around;
    for (int x = 1; x <= 3; ++x)
        for (int z = 1; z <= 3; ++z)
            if (x != 2 || z != 2) around.push_back(&AddMud({static_cast<float>(x), 0, static_cast<float>(z)}));
    Start({6, 0, 6});
    CubeRotations& cube = *eng::Find("BlocoQueRoda")->GetComponent<CubeRotations>();
    cube.myAnim->Play("BoxRotation");
    RunSeconds(TurnSeconds / 2);
    EXPECT_GT(cube.GetComponent<eng::BoxCollider>()->bounds().extents().x, 0.65f);
    RunSeconds(TurnSeconds);
    for (board::SquareMudInGame* square : around) EXPECT_TRUE(square->active);
}

} // namespace
} // namespace test
