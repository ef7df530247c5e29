// The animal's finger tracking and swipe test.
#include "game/board/BoardTest.h"

#include <cmath>

#include "game/board/PlayerControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/physics/BoxCollider.h"

namespace test {
namespace {

using board::PlayerControl;

// Places the finger positions on the animal by hand and runs the swipe test directly, so a case
// needs no touch list and no frames. The animal starts off the grid at (0.4, 0, -0.3), which makes
// a snap to the origin visible.
class SwipeTest : public BoardTest {
protected:
    SwipeTest() : animal(AddAnimal({0.4f, 0, -0.3f})) {
        Enter();
        RunFrames(1); // start steps; the frame time is now 0.02 s, so the dead zone is 0.5 pixels
        // A yaw of 45 belongs to none of the four moves, so a test can tell a turn from a persona
        // left as it was.
        animal.persona->transform().SetLocalEulerAngles({0, 45, 0});
    }

    // One finger step from (100, 100) by length pixels at angle degrees from screen +x.
    bool Step(float length, float degrees) {
        const float radians = degrees * 3.14159265f / 180.0f;
        animal.previousTouchPosition = {100, 100};
        const eng::Vec2 step = length * eng::Vec2(std::cos(radians), std::sin(radians));
        animal.currentTouchPosition = animal.previousTouchPosition + step;
        eng::Vec2 direction{0, 0};
        float distance = 0;
        return animal.ValidadeVovivMovement(direction, distance);
    }

    // The move code of the flag the swipe set, 0 for none.
    int Started() const {
        // If several flags were set, the first in this order would be reported. Tests that run
        // several swipes clear the flags in between.
        if (animal.blUp) return board::MoveCode::Up;
        if (animal.blDown) return board::MoveCode::Down;
        if (animal.blRight) return board::MoveCode::Right;
        if (animal.blLeft) return board::MoveCode::Left;
        return board::MoveCode::None;
    }

    float Yaw() const { return animal.persona->transform().localEulerAngles().y; }

    PlayerControl& animal;
};

TEST_F(SwipeTest, ASwipeAlongAnAxisSetsItsMoveFlagAndTurnsTheAnimalThatWay) {
    struct Case {
        float degrees;
        int move;
        float yaw;
    } cases[] = {
        {0, board::MoveCode::Right, 90}, {90, board::MoveCode::Up, 0},     {180, board::MoveCode::Left, -90},
        {270, board::MoveCode::Down, 180}, {45, board::MoveCode::None, 45},
    };
    for (const Case& c : cases) {
        // The flags outlast a swipe, so without this reset the diagonal case would report the move
        // of the case before it.
        animal.blRight = animal.blLeft = animal.blUp = animal.blDown = false;
        animal.persona->transform().SetLocalEulerAngles({0, 45, 0});
        // True even at 45 degrees, where no move starts: the result tells that the step passed the
        // dead zone, not that a slide began.
        EXPECT_TRUE(Step(10, c.degrees)) << c.degrees << " degrees";
        EXPECT_EQ(Started(), c.move) << c.degrees << " degrees";
        // The remainder folds whole turns away: a yaw read back as 270 against an expected -90
        // differs by 360, which becomes 0.
        EXPECT_NEAR(std::remainder(Yaw() - c.yaw, 360.0f), 0, 1e-3) << c.degrees << " degrees";
    }
}

TEST_F(SwipeTest, AStepInsideTheDeadZoneIsRefused) {
    EXPECT_FALSE(Step(0.49f, 0));
    EXPECT_EQ(Started(), board::MoveCode::None);
}

TEST_F(SwipeTest, AStartingSlideTurnsSnapsAndShrinksTheBox) {
    animal.bxSizeColisionBox = {0.7f, 0.7f, 0.7f};
    Step(10, 90);

    EXPECT_TRUE(animal.blUp);
    EXPECT_TRUE(animal.myAnim->GetBool("Action"));
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {0, 0, 0}));
    EXPECT_EQ(animal.myBx->size(), eng::Vec3(0.7f, 0.7f, 0.7f));
}

TEST_F(SwipeTest, SwipesTowardsAWallOrDuringASlideAreIgnored) {
    // With the right side blocked the swipe is still accepted as a step, but it neither turns the
    // persona nor snaps the animal.
    animal.blRightTrigger = false;
    EXPECT_TRUE(Step(10, 0));
    EXPECT_EQ(Started(), board::MoveCode::None);
    EXPECT_FLOAT_EQ(Yaw(), 45);
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {0.4f, 0, -0.3f}));

    // Up is not blocked here, so only the cleared activeCollision can hold this swipe back.
    animal.activeCollision = false;
    Step(10, 90);
    EXPECT_EQ(Started(), board::MoveCode::None);
}

// The frame step reads the platform's touch list at the frame's own length.
TEST_F(SwipeTest, AFingerMovingThroughTheFramesStartsASlide) {
    runner.QueueTouch(1, eng::TouchPhase::Began, {100, 100});
    runner.QueueTouch(1, eng::TouchPhase::Moved, {100, 100.3f});
    RunFrames(2);
    EXPECT_EQ(Started(), board::MoveCode::None) << "a step inside the dead zone of the frame started a slide";
    // The finger is now 0.7 pixels past its last position, more than the 0.5 the dead zone asks of
    // a 0.02 s frame.
    runner.QueueTouch(1, eng::TouchPhase::Moved, {100, 101});
    RunFrames(1);
    EXPECT_EQ(Started(), board::MoveCode::Up);
    EXPECT_EQ(animal.swipeFingerId, 1);
}

} // namespace
} // namespace test
