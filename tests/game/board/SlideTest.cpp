// The slide itself: driving, the wall stop, the other contacts and the trigger zones.
#include "game/board/BoardTest.h"

#include "game/board/PlayerControl.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/hazards/FatherBoresHunter.h"
#include "game/mechanics/Portal.h"
#include "game/mechanics/TriggerPlayer.h"
#include "game/ui/TimeCompeticao.h"

namespace test {
namespace {

using board::PlayerControl;
using eng::SwipeDirection;

// Drops the height, since the stops are judged by their square and not by how high the animal
// rests on it.
eng::Vec3 OnBoardPlane(const eng::Vec3& p) { return {p.x, 0, p.z}; }

// Tests play the slide in two ways. Some send swipes and let the physics run to a stop; others
// hand a single contact or trigger to the animal's own handler, which allows exact positions and
// needs no movement.
class SlideTest : public BoardTest {
protected:
    // Side sensors are off unless asked for, so in most tests no sensor can refuse a swipe and the
    // wall contact alone ends a slide.
    PlayerControl& Start(const eng::Vec3& at, bool withSensors = false) {
        PlayerControl& animal = AddAnimal(at, 5, withSensors);
        manager = &AddManager(1, 2);
        Enter();
        RunFrames(1);
        return animal;
    }

    // A contact as the physics reports it.
    static void Touch(PlayerControl& animal, eng::GameObject& other) {
        // Filled with the object and its collider and given straight to the handler. The two need
        // not be near each other, which is why many blocks here stand at a distance of nine.
        eng::Collision collision;
        collision.gameObject = &other;
        collision.collider = other.GetComponent<eng::Collider>();
        animal.OnCollisionEnter(collision);
    }

    board::GameManager* manager = nullptr;
};

TEST_F(SlideTest, ASwipeSlidesTheAnimalAtItsSpeedUntilAWallStopsItOnTheGrid) {
    AddBlock({4, 0, 0});
    PlayerControl& animal = Start({0, 0, 0});

    Swipe(SwipeDirection::Right);
    // The velocity is checked early, while the animal is still far from the wall: it stops one
    // square before x = 4, at x = 3.
    RunFrames(2);
    EXPECT_TRUE(animal.blRight);
    EXPECT_FALSE(animal.activeCollision);
    EXPECT_TRUE(animal.inMove);
    EXPECT_EQ(animal.lastMovePlayer, board::MoveCode::Right);
    // speed 5 x 100 x a physics step of 0.02 s
    EXPECT_NEAR(animal.myRb->velocity.x, 10.0f, 1e-4);
    Settle();

    EXPECT_TRUE(eng::SamePosition(OnBoardPlane(animal.transform().position()), {3, 0, 0}));
    EXPECT_FALSE(animal.blRight);
    // Exactly zero and not merely small, since a remainder would carry the animal off the grid
    // after the snap.
    EXPECT_EQ(animal.myRb->velocity, eng::Vec3(0, 0, 0));
    EXPECT_FALSE(animal.myAnim->GetBool("Action"));
    EXPECT_EQ(animal.myBx->size(), animal.bxSizeNormal);
}

// The finger goes on upwards past the second stop: the sensor then keeps the animal from pressing
// on into the wall.
TEST_F(SlideTest, TheFingerGoingOnDuringASlideStartsTheNextSlideOnlyAfterTheStop) {
    AddBlock({4, 0, 0});
    AddBlock({3, 0, 3});
    PlayerControl& animal = Start({0, 0, 0}, true);

    runner.QueueTouch(0, eng::TouchPhase::Began, {100, 100});
    runner.QueueTouch(0, eng::TouchPhase::Moved, {300, 100});
    // After the move right, the finger climbs in 60 steps of 10, from y = 100 to 700. The swipe up
    // is thus already under way during the slide and goes on well after the first stop.
    for (int i = 1; i <= 60; ++i) runner.QueueTouch(0, eng::TouchPhase::Moved, {300, 100.0f + 10 * i});
    RunFrames(10);
    EXPECT_TRUE(animal.blRight);
    EXPECT_FALSE(animal.blUp) << "a swipe was taken during the slide";
    // Time for the rest of the queued touches: the first stop is at x = 3, and from there the
    // slide up ends at z = 2, below the wall at z = 3.
    RunFrames(60);
    Settle();
    EXPECT_TRUE(eng::SamePosition(OnBoardPlane(animal.transform().position()), {3, 0, 2}));
}

TEST_F(SlideTest, AWallStopSnapsHalvesToTheEvenWholeNumber) {
    eng::GameObject& wall = AddBlock({9, 0, 9});
    PlayerControl& animal = Start({0, 0, 0});
    // An exact half goes to the even neighbour: 3.5 gives 4, 2.5 gives 2, -0.5 gives 0 and 1.5
    // gives 2. Anything else goes to the nearest, so 1.49 gives 1 and -2.51 gives -3.
    struct Case {
        float x, z, snappedX, snappedZ;
    } cases[] = {{3.5f, 0, 4, 0}, {2.5f, 0, 2, 0}, {-0.5f, 1.5f, 0, 2}, {1.49f, -2.51f, 1, -3}};
    for (const Case& c : cases) {
        // The height of 0.25 has to come back unchanged, as the snap works on x and z alone.
        animal.transform().SetPosition({c.x, 0.25f, c.z});
        Touch(animal, wall);
        EXPECT_TRUE(eng::SamePosition(animal.transform().position(), {c.snappedX, 0.25f, c.snappedZ}))
            << c.x << ", " << c.z;
    }
}

TEST_F(SlideTest, StoppingAgainstTheTurningBlockKeepsTheSlidingBox) {
    // Both blocks carry the Wall tag; the name alone sets the turning one apart.
    eng::GameObject& turning = AddBlock({9, 0, 9}, "Wall", "BlocoQueRoda");
    eng::GameObject& wall = AddBlock({-9, 0, 9});
    PlayerControl& animal = Start({0, 0, 0});
    // A size that matches neither expected one, so both contacts have to change the box for the
    // test to pass.
    animal.myBx->SetSize({0.3f, 0.3f, 0.3f});

    Touch(animal, turning);
    EXPECT_EQ(animal.myBx->size(), animal.bxSizeColisionBox);
    Touch(animal, wall);
    EXPECT_EQ(animal.myBx->size(), animal.bxSizeNormal);
}

TEST_F(SlideTest, TheImpactSoundRestsForATenthOfASecondAfterEachWall) {
    eng::GameObject& wall = AddBlock({9, 0, 9});
    PlayerControl& animal = Start({0, 0, 0});
    Touch(animal, wall);
    EXPECT_FALSE(animal.desabledImpactSfx);
    // The second touch comes at 0.06 s and the check at 0.12 s. That is past the first touch's
    // rest but just 0.06 s after the second, so a restarted rest would still hold the flag at
    // false.
    RunSeconds(0.06f);
    Touch(animal, wall);
    RunSeconds(0.06f);
    EXPECT_TRUE(animal.desabledImpactSfx) << "a second wall within 0.1 s restarted the rest";
}

TEST_F(SlideTest, TheFirstWallStopWakesTheHuntersAndEveryStopFeedsTheirPath) {
    AddBlock({4, 0, 0});
    auto& hunters = Object("Hunters").AddComponent<hazards::FatherBoresHunter>();
    PlayerControl& animal = Start({0, 0, 0});

    Swipe(SwipeDirection::Right);
    Settle();
    EXPECT_TRUE(animal.firstChock);
    // The position handed over is where the animal touched the wall, before the snap.
    EXPECT_NEAR(hunters.nextPosBores.x, 3.1f, 0.01f);
}

TEST_F(SlideTest, AShooterEnemySendsTheAnimalBackWithoutAMoveFlag) {
    // Stands where a wall would end the slide at x = 3, but its tag makes the animal turn round.
    // The wall at x = -3 then ends the way back at x = -2.
    AddBlock({4, 0, 0}, "ET", "Enemy");
    AddBlock({-3, 0, 0});
    PlayerControl& animal = Start({0, 0, 0});

    Swipe(SwipeDirection::Right);
    // Stops at the moment of the turn, before the wall on the left can end the movement and hide
    // the state being checked.
    ASSERT_TRUE(runner.RunUntil([&] { return animal.lastMovePlayer == board::MoveCode::Left; }, 200));
    EXPECT_FALSE(animal.blRight);
    // Moving left without blLeft: the way back is a launch, so the velocity and lastMovePlayer are
    // what tell its direction.
    EXPECT_FALSE(animal.blLeft);
    EXPECT_FALSE(animal.activeCollision);
    EXPECT_LT(animal.myRb->velocity.x, 0);
    Settle();
    EXPECT_TRUE(eng::SamePosition(OnBoardPlane(animal.transform().position()), {-2, 0, 0}));
}

TEST_F(SlideTest, ContactsWithOtherTagsFollowTheirOwnRules) {
    PlayerControl& animal = Start({0, 0, 0});
    eng::GameObject& untagged = AddBlock({9, 0, 9}, "Untagged", "Crate");
    eng::GameObject& portal = AddBlock({-9, 0, 9}, "Portal", "Portal");
    // Start has already entered the scene, so the blocks added since then need a second Enter.
    Enter();
    // Puts the animal by hand into the state of a slide to the right, so each contact shows what
    // it changes.
    animal.blRight = true;
    animal.activeCollision = false;
    animal.myRb->velocity = {10, 0, 0};

    Touch(animal, untagged);
    EXPECT_EQ(animal.myRb->velocity, eng::Vec3(10, 0, 0));
    // The velocity goes but the move flag stays and activeCollision remains false, so the portal
    // does not count as an arrival that ends the slide.
    Touch(animal, portal);
    EXPECT_EQ(animal.myRb->velocity, eng::Vec3(0, 0, 0));
    EXPECT_TRUE(animal.blRight) << "a portal is no wall stop";
    EXPECT_FALSE(animal.activeCollision);
}

TEST_F(SlideTest, DamageKillsOnceAndNotAfterTheWin) {
    auto& competition = Object("Clock").AddComponent<ui::TimeCompeticao>();
    PlayerControl& animal = Start({0, 0, 0});
    eng::GameObject& spikes = AddBlock({9, 0, 9}, "Damage", "Spikes");
    Enter();

    // A won animal meets the spikes first. Manager and death count have to stay untouched, or a
    // finished level could still turn into a loss.
    animal.win = true;
    Touch(animal, spikes);
    EXPECT_FALSE(manager->endGame);
    EXPECT_FALSE(manager->dead);
    EXPECT_EQ(competition.death, 0);

    animal.win = false;
    // Marks a slide in progress, which death has to end along with switching off the box.
    animal.blUp = true;
    Touch(animal, spikes);
    EXPECT_TRUE(manager->endGame);
    EXPECT_TRUE(manager->dead);
    EXPECT_FALSE(animal.blUp);
    EXPECT_FALSE(animal.myBx->enabled());
    EXPECT_EQ(animal.myAnim->CurrentState(), "Stunned");
    EXPECT_EQ(competition.death, 1);
    EXPECT_FALSE(animal.sfxDeathPlayer);
}

TEST_F(SlideTest, ASideSensorTouchingAWallRefusesSwipesTowardsIt) {
    // Touches the right side from the start, whereas the wall at z = 3 leaves two free squares
    // upwards.
    AddBlock({1, 0, 0});
    AddBlock({0, 0, 3});
    PlayerControl& animal = Start({0, 0, 0}, true);
    // The sensors need a few physics steps to report. A side's flag is true while the way is free
    // and false while a wall blocks it.
    RunFrames(2);
    EXPECT_FALSE(animal.blRightTrigger);
    EXPECT_TRUE(animal.blUpTrigger);

    Swipe(SwipeDirection::Right);
    Settle();
    EXPECT_TRUE(eng::SamePosition(OnBoardPlane(animal.transform().position()), {0, 0, 0}));
    Swipe(SwipeDirection::Up);
    Settle();
    EXPECT_TRUE(eng::SamePosition(OnBoardPlane(animal.transform().position()), {0, 0, 2}));
    // Two squares further up the roles are swapped: the right sensor has left its wall, and the up
    // sensor now touches the one at z = 3.
    RunFrames(3);
    EXPECT_TRUE(animal.blRightTrigger) << "the sensor did not report the wall it left";
    EXPECT_FALSE(animal.blUpTrigger);
}

TEST_F(SlideTest, SensorsReportWallsButNotPortalsAndFreeTheirSideOnceNoWallTouchesIt) {
    PlayerControl& animal = Start({0, 0, 0}, true);
    eng::GameObject& wall = AddBlock({0, 0, -1}); // in reach of the down sensor
    eng::GameObject& portal = AddBlock({-9, 0, 9});
    // This component keeps the block from counting as a wall, although it was made in the same way
    // as the wall above.
    portal.AddComponent<mechanics::Portal>();
    eng::GameObject& crate = AddBlock({9, 0, -9}, "Untagged", "Crate");
    Enter();
    // Finds a sensor by number; 4 is the one that looks down. The test calls its handlers itself
    // and so decides the order of enters, stays and exits.
    auto sensor = [&](int n) {
        eng::Transform* found = animal.transform().Find("Sensors/Sensor" + std::to_string(n));
        return found->gameObject().GetComponent<mechanics::TriggerPlayer>();
    };
    auto collider = [](eng::GameObject& object) -> eng::Collider& { return *object.GetComponent<eng::Collider>(); };

    // A portal and an untagged crate touch the sensor, and neither may block the way down.
    sensor(4)->OnTriggerStay(collider(portal));
    sensor(4)->OnTriggerEnter(collider(crate));
    EXPECT_TRUE(animal.blDownTrigger);
    sensor(4)->OnTriggerStay(collider(wall));
    EXPECT_FALSE(animal.blDownTrigger);
    // The report must reach its own side alone.
    EXPECT_TRUE(animal.blUpTrigger);
    // One step can bring a wall in and take another collider out, in either order: the wall still blocks.
    sensor(4)->OnTriggerExit(collider(crate));
    EXPECT_FALSE(animal.blDownTrigger);
    sensor(4)->OnTriggerExit(collider(wall));
    EXPECT_TRUE(animal.blDownTrigger);
    // A wall that parts from the sensor without an exit (switched off, or no longer in reach when
    // a contact ended unreported) no longer counts.
    sensor(4)->OnTriggerEnter(collider(wall));
    collider(wall).SetEnabled(false);
    // The crate's enter and exit carry no wall, but they make the sensor look again at the walls
    // it still holds, and the switched-off one drops out.
    sensor(4)->OnTriggerEnter(collider(crate));
    sensor(4)->OnTriggerExit(collider(crate));
    EXPECT_TRUE(animal.blDownTrigger);
    collider(wall).SetEnabled(true);
    sensor(4)->OnTriggerEnter(collider(wall));
    // This time the wall stays enabled and is moved out of reach, again without an exit.
    wall.transform().SetPosition({0, 0, -3});
    sensor(4)->OnTriggerEnter(collider(crate));
    sensor(4)->OnTriggerExit(collider(crate));
    EXPECT_TRUE(animal.blDownTrigger);

    // No side has the number 7, so a report of a blocked way from it must change none of the four
    // flags.
    animal.TriggerChild(7, false);
    EXPECT_TRUE(animal.blRightTrigger && animal.blLeftTrigger && animal.blUpTrigger && animal.blDownTrigger);
}

TEST_F(SlideTest, FrozenLevelsNeitherReadInputNorDrive) {
    PlayerControl& animal = Start({0, 0, 0});
    manager->pauseGame = true;
    Swipe(SwipeDirection::Right);
    RunFrames(5);
    EXPECT_FALSE(animal.blRight);

    // The pause is lifted first, so that playerInAnim alone has to refuse the second swipe.
    manager->pauseGame = false;
    animal.playerInAnim = true;
    Swipe(SwipeDirection::Right);
    RunFrames(5);
    EXPECT_FALSE(animal.blRight);
}

TEST_F(SlideTest, PauseStopsALaunchAndResumeRelaunchesIt) {
    PlayerControl& animal = Start({0, 0, 0});
    animal.VelocityLeft();
    EXPECT_EQ(animal.lastCallMyRB, board::MoveCode::Left);
    // Angles are read back in the range 0 to 360, so the turn to -90 degrees appears as 270.
    EXPECT_FLOAT_EQ(animal.persona->transform().localEulerAngles().y, -90 + 360);

    manager->PauseGame(true);
    EXPECT_EQ(animal.myRb->velocity, eng::Vec3(0, 0, 0));
    // No frame has run since the launch, so the -10 can only come from the pause having kept it.
    manager->PauseGame(false);
    EXPECT_NEAR(animal.myRb->velocity.x, -10.0f, 1e-4);
}

TEST_F(SlideTest, TriggerZonesWinTheLevelOrGiveTheBuff) {
    PlayerControl& animal = Start({0, 0, 0});
    eng::GameObject& buff = AddBlock({9, 0, 9}, "Colectable", "Buff");
    eng::GameObject& goal = AddBlock({-9, 0, 9}, "Win", "Goal");
    Enter();

    animal.OnTriggerEnter(*buff.GetComponent<eng::Collider>());
    EXPECT_TRUE(animal.activeBuff);
    // The fire trail takes the place of the back effect and the normal trail, so the three switch
    // together.
    EXPECT_TRUE(animal.myFireTrail->activeSelf());
    EXPECT_FALSE(animal.psBackTrans->activeSelf());
    EXPECT_FALSE(animal.myTrailTrans->activeSelf());
    EXPECT_FALSE(manager->endGame);

    animal.OnTriggerEnter(*goal.GetComponent<eng::Collider>());
    EXPECT_TRUE(manager->endGame);
}

} // namespace
} // namespace test
