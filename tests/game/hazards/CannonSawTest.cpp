// Cannons and their saws: the launch, the shuttle between a cannon and a reflector, what breaks a
// saw, the pool of copies, the freeze flags and hard mode.
#include "SawTest.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/board/PlayerControl.h"
#include "game/hazards/CannonAttack.h"
#include "game/hazards/RelectCannon.h"
#include "game/hazards/SawProjectCannok.h"

namespace test {
namespace {

using hazards::CannonAttack;
using hazards::SawProjectCannok;
using Direction = CannonAttack::Direction;

// Seconds between arming a cannon and its shot.
constexpr float FireRate = 0.5f;
// Units per second; the cannon's hard-mode factor of 1.5 makes it 3.
constexpr float Speed = 2;
// Seconds a saw stays inside a cannon. A reflector holds it for 0.4 s in all.
constexpr float TimeStatic = 0.3f;
// Seconds from the break until the saw's animator is back in its normal state.
constexpr float TimeDestroy = 0.4f;

// Unit vector on the ground plane, used both to place the muzzle and to measure flight. The switch
// has no default, so a compiler can warn about an unhandled direction; the last return covers
// values outside the enum.
eng::Vec3 Heading(Direction direction) {
    switch (direction) {
    case Direction::north: return {0, 0, 1};
    case Direction::south: return {0, 0, -1};
    case Direction::east: return {1, 0, 0};
    case Direction::weast: return {-1, 0, 0};
    }
    return {0, 0, 0};
}

// Builds a cannon whose saw is a template, which the cannon copies into sawList when the scene
// begins. Tests add the objects first, call Begin, and only then use the accessors for the copies.
class CannonSawTest : public SawTest {
protected:
    // A cannon at the origin with its muzzle one cell out the way it fires.
    CannonAttack& AddCannon(Direction direction = Direction::north, int numberSaw = 1) {
        eng::GameObject& object = Object("Cannon");
        object.SetTag("Wall");
        object.AddComponent<eng::BoxCollider>();
        cannonAnim = &AddAnimator(object, {"CanhaoAtirando", "CanhaoRecebendo"});
        eng::GameObject& muzzle = Object("Muzzle", &object);
        muzzle.transform().SetLocalPosition(Heading(direction));
        auto& cannon = object.AddComponent<CannonAttack>();
        cannon.direction = direction;
        cannon.fireRate = FireRate;
        // The pool size is narrowed to eight bits, so numberSaw must lie between 0 and 255.
        cannon.numberSaw = static_cast<uint8_t>(numberSaw);
        cannon.speedBomb = Speed;
        cannon.hardSpeedBombMutiplie = 1.5f;
        cannon.posBegSaw = &muzzle;
        cannon.sawObject = SawTemplate();
        return cannon;
    }

    eng::Template SawTemplate() {
        eng::Template saw = Prototype("saw", 1);
        eng::GameObject& root = *saw.root.Get();
        root.SetTag("Damage");
        // Half of 0.6 is the 0.3 by which a saw's centre stops short of the face it hits.
        root.AddComponent<eng::BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
        root.AddComponent<eng::Rigidbody>();
        AddAnimator(root, {"activated", "DestroiSerra"});
        auto& projectile = root.AddComponent<SawProjectCannok>();
        projectile.timeStaticReflect = TimeStatic;
        projectile.timeDestroiAnim = TimeDestroy;
        return saw;
    }

    hazards::RelectCannon& AddReflector(const eng::Vec3& position) {
        eng::GameObject& object = Object("ReflectCannon");
        object.SetTag("Wall");
        object.transform().SetPosition(position);
        object.AddComponent<eng::BoxCollider>();
        reflectorAnim = &AddAnimator(object, {"ReciveSaw", "ReceptorDevolvendo"});
        return object.AddComponent<hazards::RelectCannon>();
    }


    // Looked up on each call, so it stays right after UnloadScene and a rebuilt scene. The result
    // is dereferenced unchecked, so a cannon must exist.
    CannonAttack& cannon() { return *engine().FindObjectOfType<CannonAttack>(); }
    // at() throws when the pool has no such copy, for instance before Begin or with a pool of
    // zero.
    eng::GameObject& Saw(size_t i = 0) { return *cannon().sawList.at(i).Get(); }
    SawProjectCannok& Projectile(size_t i = 0) { return *Saw(i).GetComponent<SawProjectCannok>(); }
    eng::GameObject& Look(size_t i = 0) { return Saw(i).transform().GetChild(0)->gameObject(); }
    eng::Vec3 SawAt(size_t i = 0) { return Saw(i).transform().position(); }
    // Both conditions are needed: a copy waiting in the pool has block set too but is inactive,
    // and a broken one is still active for a while but has block cleared.
    bool Flying(size_t i = 0) { return Saw(i).activeSelf() && Projectile(i).block; }
    // Runs until the saw is out of the cannon and flying; false if it is not within the time.
    bool RunUntilFired(float maxSeconds = 2) {
        // Turns seconds into a frame budget, dropping the fraction: 2 s at 0.004 s a frame is
        // about 500 frames.
        return runner.RunUntil([&] { return Flying(); }, static_cast<int>(maxSeconds / runner.frameTime()));
    }
    bool RunUntil(const std::function<bool()>& done, float maxSeconds) {
        return runner.RunUntil(done, static_cast<int>(maxSeconds / runner.frameTime()));
    }
    // True while a saw is swallowed. The collider alone would not tell, as a broken saw has it
    // disabled too.
    bool Hidden(size_t i = 0) {
        return !Look(i).activeSelf() && !Saw(i).GetComponent<eng::BoxCollider>()->enabled();
    }

    // Both pointers belong to the current scene: after UnloadScene they are stale until AddCannon
    // or AddReflector sets them again.
    eng::Animator* cannonAnim = nullptr;
    eng::Animator* reflectorAnim = nullptr;
};

// Each direction fires along its own axis with the saw's visual turned to face it, and hard mode
// multiplies the flight speed.
TEST_F(CannonSawTest, ASawLeavesTheMuzzleAlongItsCannonsAxisAtTheDifficultysSpeed) {
    // Yaw 0 goes with east, so the visual's front lies along +x, and north, along +z, needs -90.
    // The last row repeats north at difficulty 1, where 2 * 1.5 gives a speed of 3.
    struct Case {
        Direction direction;
        int difficulty;
        float yaw;
        float speed;
    } cases[] = {{Direction::north, 0, -90, Speed}, {Direction::south, 0, 90, Speed}, {Direction::east, 0, 0, Speed},
                 {Direction::weast, 0, 180, Speed},  {Direction::north, 1, -90, Speed * 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction) * 10 + c.difficulty);
        // Clears the previous case's cannon, which cannon() could otherwise find instead of the
        // new one.
        engine().UnloadScene();
        AddCannon(c.direction);
        Begin(c.difficulty);
        EXPECT_FALSE(Saw().activeSelf()) << "the pool waits inside the cannon";
        EXPECT_EQ(SawAt(), eng::Vec3(0, 0, 0));
        EXPECT_EQ(cannonAnim->CurrentState(), "CanhaoAtirando");
        // Stops at 0.4 s, before the shot is due; the 0.2 s allowed next reach to 0.6 s and so
        // bracket the due time of 0.5 s.
        RunSeconds(FireRate - 0.1f);
        EXPECT_FALSE(Saw().activeSelf()) << "fired before its fire rate";
        ASSERT_TRUE(RunUntilFired(0.2f));
        // remainder folds the difference into -180 to 180, so an angle read back as 270 matches
        // -90: 270 + 90 = 360, which gives 0.
        EXPECT_NEAR(std::remainder(Look().transform().localEulerAngles().y - c.yaw, 360.0f), 0, 0.01f);
        EXPECT_FLOAT_EQ(Projectile().speed, c.speed);
        const eng::Vec3 from = SawAt();
        EXPECT_LT(glm::distance(from, Heading(c.direction)), 0.1f) << "not out of the muzzle";
        RunSeconds(1);
        // The dot product measures progress along the heading. The full length checked next must
        // equal it, which leaves no room for sideways drift.
        EXPECT_NEAR(glm::dot(SawAt() - from, Heading(c.direction)), c.speed, 0.05f);
        EXPECT_NEAR(glm::length(SawAt() - from), c.speed, 0.05f) << "strayed off its axis";
    }
}

// Between a cannon and a reflector a saw shuttles for ever: swallowed by the reflector for its
// static time and 0.1 s more, by the cannon for its static time, coming out reversed each time.
TEST_F(CannonSawTest, BetweenACannonAndAReflectorASawShuttlesForEver) {
    AddCannon(Direction::north);
    AddReflector({0, 0, 4});
    Begin();
    ASSERT_TRUE(RunUntilFired());
    // The second round shows that a saw returned by the cannon is fit for the whole trip again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(RunUntil([&] { return Hidden(); }, 3)) << "never reached the reflector";
        const double swallowedByReflector = eng::Time::time();
        EXPECT_EQ(reflectorAnim->CurrentState(), "ReciveSaw");
        EXPECT_GT(SawAt().z, 3);
        // At 0.3 s the reflector is still receiving; at 0.4 s, the static time plus 0.1 s, it has
        // switched to giving the saw back.
        RunSeconds(0.3f);
        EXPECT_EQ(reflectorAnim->CurrentState(), "ReciveSaw");
        RunSeconds(0.1f);
        EXPECT_EQ(reflectorAnim->CurrentState(), "ReceptorDevolvendo");
        ASSERT_TRUE(RunUntil([&] { return !Hidden(); }, 0.2f));
        EXPECT_NEAR(eng::Time::time() - swallowedByReflector, TimeStatic + 0.1, 0.02) << "inside the reflector";
        // posNextz is the sign of travel: 1 on the way out from the cannon, -1 on the way back.
        EXPECT_EQ(Projectile().posNextz, -1) << "did not come back reversed";
        ASSERT_TRUE(RunUntil([&] { return Hidden(); }, 3)) << "never reached the cannon";
        const double swallowedByCannon = eng::Time::time();
        EXPECT_LT(SawAt().z, 1);
        EXPECT_EQ(cannonAnim->CurrentState(), "CanhaoRecebendo");
        // 0.22 s is past the cannon's 0.2 s switch but short of the 0.3 s static time, so the
        // animation has changed while the saw is still inside.
        RunSeconds(0.22f);
        EXPECT_EQ(cannonAnim->CurrentState(), "CanhaoAtirando") << "0.2 s after receiving, whatever the static time";
        ASSERT_TRUE(RunUntil([&] { return !Hidden(); }, 0.2f));
        EXPECT_NEAR(eng::Time::time() - swallowedByCannon, TimeStatic, 0.02) << "inside the cannon";
        EXPECT_EQ(Projectile().posNextz, 1);
    }
    // Despite its name, a true desabledFireRate would mean the cannon is armed for another shot.
    EXPECT_FALSE(cannon().desabledFireRate) << "a shuttling saw keeps its cannon from firing again";
}

// What the saw touches decides its end: a wall or another saw breaks it and arms its cannon, which
// fires the same copy again a fire rate later.
TEST_F(CannonSawTest, AWallOrAnotherSawBreaksTheSawAndTheCannonFiresItAgain) {
    for (const bool wall : {true, false}) {
        SCOPED_TRACE(wall ? "wall" : "saw");
        engine().UnloadScene();
        // Short frames move the saw only 0.008 units each, and let the checks below separate
        // events that are a few frames apart.
        runner.SetFrameTime(0.004f);
        AddCannon(Direction::north);
        if (wall) AddBlock({0, 0, 3});
        if (!wall) {
            eng::GameObject& other = Object("PathSaw");
            other.SetTag("Damage");
            other.transform().SetPosition({0, 0, 3});
            other.AddComponent<eng::BoxCollider>().SetSize({0.6f, 0.6f, 0.6f});
            // Kinematic, so the hit cannot push the obstacle away.
            other.AddComponent<eng::Rigidbody>().isKinematic = true;
        }
        Begin();
        ASSERT_TRUE(RunUntilFired());
        ASSERT_TRUE(RunUntil([&] { return !Projectile().block; }, 3)) << "flew through it";
        // The wall's near face is at 2.5 and the other saw's at 3 - 0.3 = 2.7. Taking off the
        // flying saw's half size of 0.3 leaves its centre at 2.2 or 2.4.
        EXPECT_NEAR(SawAt().z, (wall ? 2.5f : 2.7f) - 0.3f, 0.05f) << "not stopped at what it hit";
        eng::Animator& look = *Saw().GetComponent<eng::Animator>();
        EXPECT_EQ(look.CurrentState(), "DestroiSerra");
        EXPECT_FALSE(Saw().GetComponent<eng::BoxCollider>()->enabled());
        // Not yet armed at the moment of the break; that comes when the copy goes back to the
        // pool.
        EXPECT_FALSE(cannon().desabledFireRate);
        RunSeconds(TimeDestroy + 0.004f);
        EXPECT_EQ(look.CurrentState(), "activated");
        EXPECT_TRUE(Saw().activeSelf()) << "left the board before its look was reset";
        // Three more frames. The look must be reset while the object is still active, and only
        // then may the copy leave the board.
        RunSeconds(0.012f);
        EXPECT_FALSE(Saw().activeSelf()) << "not back in the pool";
        // These three values make the copy ready for its next shot, outward bound again.
        EXPECT_TRUE(Projectile().block);
        EXPECT_TRUE(Projectile().reflectNoDestroy);
        EXPECT_EQ(Projectile().posNextz, 1);
        const double armedAt = eng::Time::time();
        ASSERT_TRUE(RunUntilFired());
        // The copy went back shortly before armedAt was read, so slightly less than the full 0.5 s
        // is left to wait.
        EXPECT_NEAR(eng::Time::time() - armedAt, FireRate - 0.01, 0.02) << "a new shot a fire rate after arming";
        EXPECT_EQ(cannon().sawList.size(), 1u) << "the pool grew";
    }
}

// The saw that reaches the animal kills it and breaks, and its cannon stays silent for the rest of
// the scene, after a revive too.
TEST_F(CannonSawTest, ASawThatReachesTheAnimalKillsItBreaksAndSilencesItsCannon) {
    // Short frames again, so the reset of the look and the return to the pool can be checked
    // apart.
    runner.SetFrameTime(0.004f);
    AddCannon(Direction::north);
    AddAnimal({0, 0, 3});
    Begin();
    ASSERT_TRUE(RunUntilFired());
    ASSERT_TRUE(RunUntil([&] { return manager->dead; }, 3)) << "flew through the animal";
    EXPECT_FALSE(Projectile().block);
    EXPECT_FALSE(Projectile().reflectNoDestroy);
    EXPECT_EQ(Saw().GetComponent<eng::Animator>()->CurrentState(), "DestroiSerra");
    // Kinematic, so physics no longer moves the broken saw.
    EXPECT_TRUE(Saw().GetComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_FALSE(Saw().GetComponent<eng::BoxCollider>()->enabled());
    RunSeconds(TimeDestroy + 0.004f);
    EXPECT_EQ(Saw().GetComponent<eng::Animator>()->CurrentState(), "activated");
    RunSeconds(0.012f);
    EXPECT_FALSE(Saw().activeSelf());
    board::PlayerControl::instance->RevivePlayer();
    // Two seconds, four times the wait for one shot, so a cannon that had been armed would have
    // fired.
    RunSeconds(FireRate * 4);
    EXPECT_FALSE(Saw().activeSelf()) << "the cannon fired again after killing the animal";
    // Unlike after a wall hit, the copy's return to the pool has not armed the cannon.
    EXPECT_FALSE(cannon().desabledFireRate);
    EXPECT_FALSE(Saw().GetComponent<eng::BoxCollider>()->enabled()) << "a spent saw stays harmless";
}

// A cannon fires only its pool's copies: a cycle started while every copy is out fires none, and
// a cannon without copies fires nothing at all.
TEST_F(CannonSawTest, ACannonFiresFromItsPoolAndNothingWhenItIsEmpty) {
    AddCannon(Direction::north, 2);
    // The reflector keeps the first saw shuttling, so it stays out of the pool while the second is
    // fired.
    AddReflector({0, 0, 4});
    Begin();
    ASSERT_EQ(cannon().sawList.size(), 2u);
    ASSERT_TRUE(RunUntilFired());
    EXPECT_FALSE(Saw(1).activeSelf()) << "one cycle fires one saw";
    // Passing true arms the cannon by hand; with its first saw still out it would not start
    // another cycle itself.
    cannon().DesabledFireRate(true);
    RunSeconds(FireRate + 0.1f);
    EXPECT_TRUE(Saw(1).activeSelf()) << "the second copy did not fly";
    // This third cycle finds both copies out, and sawList must stay at two instead of growing to
    // three.
    cannon().DesabledFireRate(true);
    RunSeconds(FireRate + 0.1f);
    EXPECT_EQ(cannon().sawList.size(), 2u) << "an empty pool made another saw";

    engine().UnloadScene();
    // With a pool of zero, Saw() would throw, so only the list itself is examined below.
    AddCannon(Direction::north, 0);
    Begin();
    RunSeconds(FireRate * 3);
    EXPECT_TRUE(cannon().sawList.empty());
    EXPECT_FALSE(log.Contains(eng::LogLevel::Error, ""));
}

// While the level is paused the saws stand and the cannon starts no shot; a reflection already
// under way runs on.
TEST_F(CannonSawTest, APauseHoldsSawsAndFiringButNotTheirTimedSequences) {
    AddCannon(Direction::north);
    AddReflector({0, 0, 4});
    Begin(0, true);
    // 1.5 s is time enough for three shots if the pause did not hold the cannon.
    RunSeconds(FireRate * 3);
    EXPECT_FALSE(Saw().activeSelf()) << "fired while paused";
    manager->PauseGame(false);
    ASSERT_TRUE(RunUntilFired());
    // In 0.5 s the saw covers one unit, from about z = 1 to 2, so the pause catches it in open
    // flight, well short of the reflector at 4.
    RunSeconds(0.5f);
    manager->PauseGame(true);
    const eng::Vec3 held = SawAt();
    RunSeconds(1);
    EXPECT_EQ(SawAt(), held);
    manager->PauseGame(false);
    ASSERT_TRUE(RunUntil([&] { return Hidden(); }, 3));
    manager->PauseGame(true);
    // 0.45 s is just over the 0.4 s the reflector holds a saw, so it must reappear although the
    // level is still paused.
    RunSeconds(TimeStatic + 0.15f);
    EXPECT_FALSE(Hidden()) << "the reflection waited for the pause";
    EXPECT_EQ(Projectile().posNextz, -1);
    // Once out, the saw is subject to the pause again and must not move from where it emerged.
    const eng::Vec3 out = SawAt();
    RunSeconds(0.5f);
    EXPECT_EQ(SawAt(), out);
}

} // namespace
} // namespace test
