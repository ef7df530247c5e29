// How bodies move: swept by velocity, held back when moved by code, carried by their parents.
#include <algorithm>
#include <functional>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;
constexpr float Tolerance = 1e-4f;

int Count(const Log& log, const std::string& line) { return static_cast<int>(std::count(log.begin(), log.end(), line)); }

struct SweepCase {
    const char* name;
    float speed;     // along x, signed
    float thickness; // of the wall
    Body wall;
};

class Sweeping : public PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

// A 0.8 box launched at a wall 3 units away stops with its face on the wall's face, hears one
// enter, and stays: no tunnelling, no penetration, no bounce.
TEST_P(Sweeping, StopsFlushAgainstTheFirstSolid) {
    const SweepCase& c = GetParam();
    const float side = c.speed > 0 ? 1.0f : -1.0f;
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic, false, Vec3(0.8f));
    eng::GameObject& wall = Box("Wall", Vec3(3 * side, 0.5f, 0), c.wall, false, Vec3(c.thickness, 1, 1));
    BodyOf(mover).velocity = Vec3(c.speed, 0, 0);
    Step(40);
    const float flush = side * (3 - c.thickness / 2 - 0.4f);
    EXPECT_NEAR(mover.transform().position().x, flush, Tolerance);
    EXPECT_EQ(BodyOf(mover).velocity, Vec3(0));
    EXPECT_EQ(wall.transform().position(), Vec3(3 * side, 0.5f, 0));
    const Log heard = Heard();
    EXPECT_EQ(Count(heard, "Mover: CollisionEnter Wall"), 1);
    EXPECT_EQ(Count(heard, "Mover: CollisionExit Wall"), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, Sweeping,
                         ::testing::Values(SweepCase{"FastThinWall", 100, 0.2f, Body::Static},
                                           SweepCase{"FastThinWallBehind", -100, 0.2f, Body::Static},
                                           SweepCase{"FarFasterThanTheWallIsThick", 1000, 0.2f, Body::Static},
                                           SweepCase{"SlowThickWall", 10, 1, Body::Static},
                                           SweepCase{"KinematicWall", 100, 0.2f, Body::Kinematic},
                                           SweepCase{"DynamicWallIsNotPushed", 100, 0.2f, Body::Dynamic}),
                         [](const auto& info) { return std::string(info.param.name); });

using Motion = PhysicsTest;

TEST_F(Motion, ChildCollidersStopTheirBody) {
    eng::GameObject& body = engine.CreateObject("Body");
    body.transform().SetPosition(Vec3(0, 0.5f, 0));
    body.AddComponent<eng::Rigidbody>().velocity = Vec3(10, 0, 0);
    Box("Nose", Vec3(0.5f, 0.5f, 0), Body::Static, false, Vec3(0.8f), &body.transform());
    Box("Wall", Vec3(3, 0.5f, 0));
    Step(20);
    EXPECT_NEAR(body.transform().position().x, 1.6f, Tolerance);
}

// Along a row of unit wall tiles: the slide goes on past the seams between them.
TEST_F(Motion, OnlyThePartOfTheVelocityIntoTheWallIsRemoved) {
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic, false, Vec3(0.8f));
    for (int z = -1; z <= 3; ++z) Box("Wall", Vec3(1, 0.5f, static_cast<float>(z)));
    BodyOf(mover).velocity = Vec3(5, 0, 5);
    Step(10);
    EXPECT_NEAR(mover.transform().position().x, 0.1f, Tolerance);
    EXPECT_NEAR(mover.transform().position().z, 1.0f, Tolerance);
    EXPECT_EQ(BodyOf(mover).velocity, Vec3(0, 0, 5));
}

TEST_F(Motion, VelocityLastsWithoutGravityOrDrag) {
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    BodyOf(mover).velocity = Vec3(3, 0, -2);
    Step(50);
    const Vec3 at = mover.transform().position();
    EXPECT_NEAR(at.x, 3, Tolerance);
    EXPECT_NEAR(at.y, 0.5f, Tolerance);
    EXPECT_NEAR(at.z, -2, Tolerance);
    EXPECT_EQ(BodyOf(mover).velocity, Vec3(3, 0, -2));
}

// A body that ended up inside another one (dynamic bodies are never pushed apart) can leave it.
TEST_F(Motion, BodyInsideAnotherCanMoveOut) {
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic);
    Box("Walker", Vec3(0.5f, 0.5f, 0), Body::Dynamic);
    BodyOf(mover).velocity = Vec3(-5, 0, 0);
    Step(10);
    EXPECT_NEAR(mover.transform().position().x, -1, Tolerance);
}

struct PlacedCase {
    const char* name;
    Body body;
    Body obstacle;
    bool byTransform; // else MovePosition
    float expectedX;
    Log heard;
};

class MovedByCode : public PhysicsTest, public ::testing::WithParamInterface<PlacedCase> {};

// A 0.8 box put half way into a unit box at x = 1: a dynamic body comes back out of static and
// kinematic solids and touches them; nothing pushes a kinematic body, nor pushes dynamic bodies
// apart.
TEST_P(MovedByCode, DynamicBodiesAreHeldBackBySolids) {
    const PlacedCase& c = GetParam();
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), c.body, false, Vec3(0.8f));
    Box("Block", Vec3(1, 0.5f, 0), c.obstacle);
    if (c.byTransform) {
        mover.transform().SetPosition(Vec3(0.5f, 0.5f, 0));
    } else {
        BodyOf(mover).MovePosition(Vec3(0.5f, 0.5f, 0));
        EXPECT_EQ(BodyOf(mover).position(), Vec3(0, 0.5f, 0)); // not before the step
    }
    Step();
    EXPECT_NEAR(mover.transform().position().x, c.expectedX, Tolerance);
    EXPECT_EQ(Heard(), c.heard);
}

const Log MeetBlock{"Mover: CollisionEnter Block", "Block: CollisionEnter Mover"};
INSTANTIATE_TEST_SUITE_P(
    Cases, MovedByCode,
    ::testing::Values(PlacedCase{"DynamicByMovePosition", Body::Dynamic, Body::Static, false, 0.1f, MeetBlock},
                      PlacedCase{"DynamicByTransform", Body::Dynamic, Body::Static, true, 0.1f, MeetBlock},
                      PlacedCase{"DynamicIntoKinematic", Body::Dynamic, Body::Kinematic, true, 0.1f, MeetBlock},
                      PlacedCase{"DynamicIntoDynamic", Body::Dynamic, Body::Dynamic, true, 0.5f, MeetBlock},
                      PlacedCase{"Kinematic", Body::Kinematic, Body::Static, false, 0.5f, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// A glued body rides its kinematic carrier: it keeps its place on it and its triggers fire.
TEST_F(Motion, CarriedBodyTakesItsPoseFromItsParentAndMeetsTriggers) {
    eng::GameObject& carrier = Box("Carrier", Vec3(0, 0.5f, 0), Body::Kinematic);
    eng::GameObject& rider = Box("Rider", Vec3(1, 0.5f, 0), Body::Dynamic, false, Vec3(0.9f), &carrier.transform());
    Box("Mud", Vec3(3, 0.5f, 0), Body::Static, true, Vec3(0.9f, 1, 0.9f));
    for (int i = 1; i <= 2; ++i) {
        carrier.transform().SetPosition(Vec3(0.5f * static_cast<float>(i), 0.5f, 0));
        Step();
    }
    EXPECT_EQ(Heard(), Log{});
    carrier.transform().SetPosition(Vec3(1.5f, 0.5f, 0));
    Step();
    EXPECT_EQ(Heard(), (Log{"Rider: TriggerEnter Mud", "Mud: TriggerEnter Rider"}));
    EXPECT_EQ(rider.transform().localPosition(), Vec3(1, 0, 0));
}

// Turning a carrier with no body grows its box; the rider inside that box is not pushed off,
// whether the carrier is turning in this step or holding still.
TEST_F(Motion, CarriedBodyIsNotPushedOffItsTurningCarrier) {
    eng::GameObject& cube = Box("Cube", Vec3(0, 0.5f, 0));
    eng::GameObject& rider = Box("Rider", Vec3(1, 0.5f, 0), Body::Dynamic, false, Vec3(0.8f), &cube.transform());
    cube.transform().SetEulerAngles(Vec3(0, 45, 0));
    Step(3);
    const Vec3 local = rider.transform().localPosition();
    EXPECT_NEAR(local.x, 1, Tolerance);
    EXPECT_NEAR(local.z, 0, Tolerance);
}

class Teleport : public PhysicsTest, public ::testing::WithParamInterface<Body> {};

// Setting the transform moves the collider for the physics at once, before any step.
TEST_P(Teleport, MovesThePhysicsPoseAtOnce) {
    eng::GameObject& moved = Box("Moved", Vec3(0, 0.5f, 0), GetParam());
    moved.transform().SetPosition(Vec3(10, 0.5f, 0));
    const eng::LayerMask all = eng::LayerMask::Everything();
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Linecast(Vec3(7, 0.5f, 0), Vec3(12, 0.5f, 0), all, &hit));
    EXPECT_EQ(hit.gameObject, &moved);
    EXPECT_NEAR(hit.distance, 2.5f, Tolerance);
    EXPECT_FALSE(eng::Physics::Linecast(Vec3(-3, 0.5f, 0), Vec3(3, 0.5f, 0), all));
}

INSTANTIATE_TEST_SUITE_P(EveryBody, Teleport, ::testing::Values(Body::Static, Body::Kinematic, Body::Dynamic));

TEST_F(Motion, TeleportIntoATriggerIsHeardAtTheNextStep) {
    eng::GameObject& mover = Box("Mover", Vec3(0, 0.5f, 0), Body::Dynamic, false, Vec3(0.8f));
    Box("Portal", Vec3(10, 0.5f, 0), Body::Static, true);
    Step();
    mover.transform().SetPosition(Vec3(10, 0.5f, 0));
    Step();
    EXPECT_EQ(Heard(), (Log{"Mover: TriggerEnter Portal", "Portal: TriggerEnter Mover"}));
}

} // namespace
} // namespace physics_test
