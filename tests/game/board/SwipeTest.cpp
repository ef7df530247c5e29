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

class SwipeTest : public BoardTest {
protected:
    SwipeTest() : animal(AddAnimal({0.4f, 0, -0.3f})) {
        Enter();
        RunFrames(1); // start steps; the frame time is now 0.02 s, so the dead zone is 0.5 pixels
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
        if (animal.blUp) return PlayerControl::MoveUp;
        if (animal.blDown) return PlayerControl::MoveDown;
        if (animal.blRight) return PlayerControl::MoveRight;
        if (animal.blLeft) return PlayerControl::MoveLeft;
        return PlayerControl::MoveNone;
    }

    float Yaw() const { return animal.persona->transform().localEulerAngles().y; }

    PlayerControl& animal;
};

TEST_F(SwipeTest, AStepOfExactlyTheDeadZonePassesAShorterOneDoesNot) {
    EXPECT_FALSE(Step(0.49f, 0));
    EXPECT_EQ(Started(), PlayerControl::MoveNone);
    EXPECT_TRUE(Step(0.5f, 0));
    EXPECT_EQ(Started(), PlayerControl::MoveRight);
}

TEST_F(SwipeTest, OnlyStepsNearAnAxisStartASlideThatWay) {
    struct Case {
        float degrees;
        int move;
        float yaw;
    } cases[] = {
        {0, PlayerControl::MoveRight, 90},  {25, PlayerControl::MoveRight, 90}, {26, PlayerControl::MoveNone, 45},
        {-25, PlayerControl::MoveRight, 90}, {90, PlayerControl::MoveUp, 0},    {115, PlayerControl::MoveUp, 0},
        {135, PlayerControl::MoveNone, 45},  {180, PlayerControl::MoveLeft, -90}, {205, PlayerControl::MoveLeft, -90},
        {270, PlayerControl::MoveDown, 180}, {244, PlayerControl::MoveNone, 45},
    };
    for (const Case& c : cases) {
        animal.blRight = animal.blLeft = animal.blUp = animal.blDown = false;
        animal.persona->transform().SetLocalEulerAngles({0, 45, 0});
        EXPECT_TRUE(Step(10, c.degrees)) << c.degrees << " degrees";
        EXPECT_EQ(Started(), c.move) << c.degrees << " degrees";
        EXPECT_NEAR(std::remainder(Yaw() - c.yaw, 360.0f), 0, 1e-3) << c.degrees << " degrees";
    }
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
    animal.blRightTrigger = false;
    EXPECT_TRUE(Step(10, 0));
    EXPECT_EQ(Started(), PlayerControl::MoveNone);
    EXPECT_FLOAT_EQ(Yaw(), 45);
    EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {0.4f, 0, -0.3f}));

    animal.activeCollision = false;
    Step(10, 90);
    EXPECT_EQ(Started(), PlayerControl::MoveNone);
}

// Finger tracking runs in the frame step, from the platform's touch list.
class FingerTest : public SwipeTest {
protected:
    static eng::Touch At(int finger, eng::TouchPhase phase, eng::Vec2 position) {
        eng::Touch touch;
        touch.fingerId = finger;
        touch.phase = phase;
        touch.position = position;
        return touch;
    }
    void Frame(std::vector<eng::Touch> touches) {
        runner.Queue({std::move(touches), {}});
        RunFrames(1);
    }
    static constexpr eng::TouchPhase Began = eng::TouchPhase::Began, Moved = eng::TouchPhase::Moved,
                                     Ended = eng::TouchPhase::Ended;
};

TEST_F(FingerTest, OnlyTheFirstFingerSteersUntilItLifts) {
    Frame({At(7, Began, {100, 100})});
    EXPECT_EQ(animal.swipeFingerId, 7);
    Frame({At(7, Moved, {100, 100}), At(8, Began, {300, 300})});
    Frame({At(7, Moved, {100, 100}), At(8, Moved, {300, 400})});
    EXPECT_EQ(Started(), PlayerControl::MoveNone) << "the second finger steered";

    Frame({At(7, Ended, {100, 100}), At(8, Moved, {300, 500})});
    EXPECT_FALSE(animal.swipeFingerId);
    EXPECT_EQ(animal.currentTouchPosition, eng::Vec2(0, 0));
    Frame({At(8, Moved, {300, 600})});
    EXPECT_EQ(animal.swipeFingerId, 8);
    EXPECT_EQ(Started(), PlayerControl::MoveNone) << "the picking frame tested a step";
    Frame({At(8, Moved, {300, 700})});
    EXPECT_EQ(Started(), PlayerControl::MoveUp);
}

TEST_F(FingerTest, AFingerMissingFromTheListEndsTheTracking) {
    Frame({At(3, Began, {100, 100})});
    Frame({});
    EXPECT_FALSE(animal.swipeFingerId);
    EXPECT_FALSE(animal.isSwiping);
    Frame({At(4, Moved, {100, 100})});
    Frame({At(4, Moved, {400, 100})});
    EXPECT_EQ(Started(), PlayerControl::MoveRight);
}

TEST_F(FingerTest, AStationaryFingerStartsNothing) {
    Frame({At(1, Began, {100, 100})});
    Frame({At(1, eng::TouchPhase::Stationary, {400, 100})});
    EXPECT_EQ(animal.currentTouchPosition, eng::Vec2(100, 100));
    EXPECT_EQ(Started(), PlayerControl::MoveNone);
}

} // namespace
} // namespace test
