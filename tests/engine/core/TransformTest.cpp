/*
 * Checks the engine's rotation and stepping helpers and its Transform hierarchy against values
 * worked out by hand. Tables of cases give inputs and expected results, compared through Near and
 * SameRotation because floats carry rounding and one rotation can be written in several ways; only
 * the matrix test compares bits. Tests that need objects make their own Engine. In the hierarchy
 * tests the steps build on each other, so a later expectation holds only after the moves before
 * it.
 */
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"

namespace test {

using eng::Vec3;
using ::testing::ElementsAre;

::testing::AssertionResult Near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-4f) {
    // Compares the distance between the points, not each axis. A NaN makes the comparison false
    // and so counts as a failure.
    if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Two rotations are the same when they turn every axis alike.
::testing::AssertionResult SameRotation(const eng::Quat& a, const eng::Quat& b) {
    // A quaternion and its negative turn alike though all their components differ, so the turned
    // axes are compared and not the components. The first axis that differs supplies the message.
    for (const Vec3 axis : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)})
        if (auto r = Near(a * axis, b * axis); !r) return r;
    return ::testing::AssertionSuccess();
}

struct TurnCase {
    Vec3 euler;
    Vec3 vector;
    Vec3 turned;
};

TEST(EulerAngles, AreDegreesWithYUpAppliedZThenXThenY) {
    // The rows with two angles pin down the order. For {0, 90, 90} the roll first takes +Y to -X
    // and the yaw then takes that to +Z; with the yaw first, +Y would stay put and end at -X.
    const TurnCase cases[] = {
        {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}}, // a yaw of 90 turns forward (+Z) to +X
        {{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
        {{0, 180, 0}, {0, 0, 1}, {0, 0, -1}},
        {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
        {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
        {{0, 90, 90}, {0, 1, 0}, {0, 0, 1}}, // Z before Y
        {{90, 90, 0}, {0, 1, 0}, {1, 0, 0}}, // X before Y
        {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}}, // Z before X
    };
    for (const TurnCase& c : cases)
        EXPECT_TRUE(Near(eng::QuatFromEuler(c.euler) * c.vector, c.turned))
            << c.euler.x << " " << c.euler.y << " " << c.euler.z;
}

struct EulerCase {
    Vec3 set;
    Vec3 read; // in 0..360
};

TEST(EulerAngles, ReadBackInTheRangeZeroTo360) {
    // Angles are wrapped by whole turns: -90 reads as 270 and 370 as 10. At a pitch of 90, yaw and
    // roll turn about the same axis, so only their combined turn can be read back.
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 0}},          {{0, 90, 0}, {0, 90, 0}},       {{0, -90, 0}, {0, 270, 0}},
        {{30, 45, 60}, {30, 45, 60}},    {{-30, 200, 10}, {330, 200, 10}}, {{10, 370, 0}, {10, 10, 0}},
        {{120, 0, 0}, {60, 180, 180}},   // past the pole: the same turn, read the other way
        {{90, 30, 0}, {90, 30, 0}},      // at the pole the yaw takes the whole turn about Y
    };
    eng::Engine engine;
    eng::Transform& t = engine.CreateObject("Turning").transform();
    for (const EulerCase& c : cases) {
        t.SetLocalEulerAngles(c.set);
        EXPECT_TRUE(Near(t.localEulerAngles(), c.read, 1e-3f)) << c.set.x << " " << c.set.y << " " << c.set.z;
        // Even where the angles read differ from those set, as with 120 read as {60, 180, 180},
        // they must give the same rotation again.
        EXPECT_TRUE(SameRotation(eng::QuatFromEuler(t.localEulerAngles()), eng::QuatFromEuler(c.set)));
    }
}

struct LookCase {
    Vec3 direction;
    Vec3 euler;
};

TEST(LookRotation, PointsForwardAlongTheDirectionWithUpTowardsY) {
    // Looking down is a positive pitch (45) and looking up a negative one, read as 315. The
    // direction's length does not matter, as the row with -3 shows.
    const LookCase cases[] = {
        {{0, 0, 1}, {0, 0, 0}},   {{1, 0, 0}, {0, 90, 0}},  {{0, 0, -1}, {0, 180, 0}}, {{-3, 0, 0}, {0, 270, 0}},
        {{1, 0, 1}, {0, 45, 0}},  {{0, -1, 1}, {45, 0, 0}}, {{0, 1, 1}, {315, 0, 0}},
    };
    for (const LookCase& c : cases) {
        const eng::Quat q = eng::LookRotation(c.direction);
        EXPECT_TRUE(Near(q * Vec3(0, 0, 1), glm::normalize(c.direction)));
        EXPECT_TRUE(Near(eng::EulerFromQuat(q), c.euler, 1e-3f)) << c.direction.x << " " << c.direction.z;
    }
    // Here the direction runs along the up axis, which then cannot settle the roll, so only the
    // forward vector is checked.
    EXPECT_TRUE(Near(eng::LookRotation({0, 2, 0}) * Vec3(0, 0, 1), {0, 1, 0})) << "straight up still points up";
    // The quaternion's w comes first, so this is the identity.
    EXPECT_TRUE(SameRotation(eng::LookRotation({0, 0, 0}), eng::Quat(1, 0, 0, 0))) << "no direction: no turn";
}

// Used for both MoveTowards and RotateTowards: `maxDelta` is a distance for the first and an angle
// in radians for the second.
struct StepCase {
    const char* what;
    Vec3 current;
    Vec3 target;
    float maxDelta;
    Vec3 result;
};

TEST(MoveTowards, StepsStraightAtTheTargetAndLandsOnItWhenCloser) {
    // The target {3, 0, 4} is 5 away, so a step of 1 covers a fifth of it: {0.6, 0, 0.8}.
    const StepCase cases[] = {
        {"a step short of it", {0, 0, 0}, {3, 0, 4}, 1, {0.6f, 0, 0.8f}},
        {"closer than a step", {0, 0, 0}, {0.3f, 0, 0}, 1, {0.3f, 0, 0}},
        {"already there", {2, 0, 2}, {2, 0, 2}, 1, {2, 0, 2}},
        {"no step allowed", {0, 0, 0}, {1, 0, 0}, 0, {0, 0, 0}},
    };
    for (const StepCase& c : cases) EXPECT_TRUE(Near(eng::MoveTowards(c.current, c.target, c.maxDelta), c.result)) << c.what;
}

TEST(RotateTowards, TurnsByAtMostTheAngleAndChangesTheLengthByAtMostTheDelta) {
    const float quarter = glm::half_pi<float>();
    const float eighth = quarter / 2;
    // Sine and cosine of 45 degrees, the components of a unit vector turned halfway from +Z to +X.
    const float root = std::sqrt(0.5f);
    // The results keep the length of `current`, not of `target`: turning {0, 0, 1} to {5, 0, 0}
    // gives {1, 0, 0}. Opposite vectors fix no axis of their own, so the last row sets the one to
    // use.
    const StepCase cases[] = {
        {"part of a quarter turn", {0, 0, 1}, {1, 0, 0}, eighth, {root, 0, root}},
        {"the whole turn when it is small enough", {0, 0, 1}, {5, 0, 0}, quarter * 2, {1, 0, 0}},
        {"length kept while turning", {0, 0, 2}, {1, 0, 0}, quarter, {2, 0, 0}},
        {"a zero target leaves it", {0, 0, 1}, {0, 0, 0}, quarter, {0, 0, 1}},
        {"opposite: turns about up", {0, 0, 1}, {0, 0, -1}, quarter, {1, 0, 0}},
    };
    // The final 0 forbids any change of length, which leaves the turn alone to be tested.
    for (const StepCase& c : cases)
        EXPECT_TRUE(Near(eng::RotateTowards(c.current, c.target, c.maxDelta, 0), c.result)) << c.what;
    // Now the other way round: no turn is allowed and the length may change by 1, so it goes from
    // 1 to 2 and not on to 4.
    EXPECT_TRUE(Near(eng::RotateTowards({0, 0, 1}, {0, 0, 4}, 0, 1), {0, 0, 2})) << "length grows by the delta";
    EXPECT_TRUE(Near(eng::RotateTowards({0, 0, 0}, {0, 0, 4}, 0, 1), {0, 0, 1})) << "from zero: moved towards";
}

struct Placement {
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
};

struct HierarchyCase {
    Placement parent;
    Vec3 childLocal;
    Vec3 childWorld;
};

TEST(Transforms, WorldAndLocalPlacementFollowTheParentsPositionRotationAndScale) {
    // The child's local position is scaled, then turned, then moved. First row: {1, 0, 0} doubles
    // to {2, 0, 0}, a yaw of 90 takes it to {0, 0, -2}, and adding {1, 2, 3} gives {1, 2, 1}.
    const HierarchyCase cases[] = {
        {{{1, 2, 3}, {0, 90, 0}, {2, 2, 2}}, {1, 0, 0}, {1, 2, 1}},
        {{{0, 0, 0}, {0, 0, 90}, {1, 1, 1}}, {1, 0, 0}, {0, 1, 0}},
        {{{5, 0, 0}, {0, 180, 0}, {1, 2, 3}}, {1, 1, 1}, {4, 2, -3}},
    };
    eng::Engine engine;
    for (const HierarchyCase& c : cases) {
        eng::Transform& parent = engine.CreateObject("Parent").transform();
        parent.SetPosition(c.parent.position);
        parent.SetEulerAngles(c.parent.euler);
        parent.SetLocalScale(c.parent.scale);
        eng::Transform& child = engine.CreateObject("Child", &parent).transform();
        child.SetLocalPosition(c.childLocal);
        // The child's own turn and scale must not affect where its origin lies; they are there for
        // the rotation and scale checks.
        child.SetLocalEulerAngles({0, 30, 0});
        child.SetLocalScale({1, 0.5f, 1});

        EXPECT_TRUE(Near(child.position(), c.childWorld));
        EXPECT_TRUE(Near(child.TransformPoint({0, 0, 0}), c.childWorld));
        EXPECT_TRUE(SameRotation(child.rotation(), parent.rotation() * eng::QuatFromEuler({0, 30, 0})));
        // Expected as a plain product axis by axis, even in the last case, where an unevenly
        // scaled parent holds a turned child.
        EXPECT_TRUE(Near(child.lossyScale(), c.parent.scale * Vec3(1, 0.5f, 1)));

        // And back: world placements set on the child land where they were asked for.
        child.SetPosition({7, -1, 2});
        EXPECT_TRUE(Near(child.position(), {7, -1, 2}));
        // Takes the local position back through the parent, so a wrong local value is caught even
        // if position() returned just what was set.
        EXPECT_TRUE(Near(parent.TransformPoint(child.localPosition()), {7, -1, 2}));
        const eng::Quat wanted = eng::QuatFromEuler({0, 45, 0});
        child.SetRotation(wanted);
        EXPECT_TRUE(SameRotation(child.rotation(), wanted));

        // Moving the parent carries the child.
        parent.Translate({0, 1, 0});
        // Translate moves along the world's axes here: in the case with a parent rolled by 90
        // degrees, a move along its own Y would have gone towards -X.
        EXPECT_TRUE(Near(child.position(), {7, 0, 2}));
        // Clears the parent away before the next case makes another of the same name.
        engine.DestroyNow(parent.gameObject());
    }
}

// Physics and state hashes read these bits: the short way for an unturned root must give the
// general product's matrix exactly, negative zeros included.
TEST(Transforms, AnUnturnedRootsMatrixIsBitForBitTheGeneralProduct) {
    // Each rotation is the identity with w first, differing only in the signs of its zeros.
    const struct {
        Vec3 position;
        eng::Quat rotation;
    } cases[] = {
        {{-0.0f, 0.0f, -0.0f}, {1, 0, 0, 0}},
        {{-3.5f, 0.5f, 1e-30f}, {1, -0.0f, 0, -0.0f}},
        {{1e30f, -2.0f, 7.25f}, {1, 0, -0.0f, 0}},
    };
    eng::Engine engine;
    for (const auto& c : cases) {
        eng::Transform& t = engine.CreateObject("Root").transform();
        t.SetLocalRotation(c.rotation);
        t.SetLocalPosition(c.position);
        // Uses the rotation read back from the transform, so both matrices start from the very
        // same quaternion bits.
        const glm::mat4 general = glm::translate(glm::mat4(1.0f), c.position) * glm::mat4_cast(t.localRotation()) *
                                  glm::scale(glm::mat4(1.0f), Vec3(1));
        // Compares bytes because == takes 0 and -0 as equal and would miss a wrong sign.
        EXPECT_EQ(std::memcmp(&general, &t.localToWorld(), sizeof general), 0)
            << "at " << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
}

TEST(Transforms, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    eng::Engine engine;
    eng::Transform& board = engine.CreateObject("Board").transform();
    board.SetPosition({10, 0, 0});
    board.SetEulerAngles({0, 90, 0});
    board.SetLocalScale({2, 2, 2});
    eng::Transform& box = engine.CreateObject("Box").transform();
    box.SetPosition({1, 2, 3});
    box.SetEulerAngles({0, 45, 0});
    const eng::Quat turned = box.rotation();

    // Keeping the world placement means that the local one has to make up for the board: under a
    // scale of 2 the box needs a local scale of 0.5.
    box.SetParent(&board, true);
    EXPECT_TRUE(Near(box.position(), {1, 2, 3}));
    EXPECT_TRUE(SameRotation(box.rotation(), turned));
    EXPECT_TRUE(Near(box.lossyScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(box.localScale(), {0.5f, 0.5f, 0.5f}));

    // A root has no parent to make up for, so its local and world values are the same again.
    box.SetParent(nullptr, true);
    EXPECT_TRUE(Near(box.position(), {1, 2, 3}));
    EXPECT_TRUE(Near(box.localPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(box.localScale(), {1, 1, 1}));

    box.SetParent(&board, false);
    EXPECT_TRUE(Near(box.localPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(box.position(), board.TransformPoint({1, 2, 3})));
    // The local {1, 2, 3} doubles to {2, 4, 6}, the yaw of 90 makes it {6, 4, -2}, and the board's
    // position adds 10 to x.
    EXPECT_TRUE(Near(box.position(), {16, 4, -2}));

    // The box is under the board at this point, so accepting this would close a loop and a walk up
    // the parents would never end. The board stays a root.
    board.SetParent(&box);
    EXPECT_EQ(board.parent(), nullptr) << "an object never goes under its own child";
}

TEST(Transforms, ReservedRoomTakesChildrenInWithoutMovingTheList) {
    eng::Engine engine;
    eng::Transform& carrier = engine.CreateObject("Carrier").transform();
    eng::Transform& rider = engine.CreateObject("Rider").transform();
    eng::Transform& second = engine.CreateObject("Second").transform();
    carrier.ReserveChildren(2);
    // The address of the list's storage: if it is unchanged after both children are in, the list
    // was not reallocated.
    const eng::Transform* const* room = carrier.children().data();
    // Without this check two null addresses could compare equal and prove nothing.
    ASSERT_NE(room, nullptr);
    rider.SetParent(&carrier);
    second.SetParent(&carrier);
    EXPECT_EQ(carrier.children().data(), room);
    EXPECT_EQ(carrier.childCount(), 2);
}

TEST(Transforms, WatchedObjectsAreReportedWhenTheyOrTheirAncestorsMove) {
    eng::Engine engine;
    eng::GameObject& cart = engine.CreateObject("Cart");
    eng::GameObject& rider = engine.CreateObject("Rider", &cart.transform());
    eng::GameObject& bystander = engine.CreateObject("Bystander");
    engine.Watch(rider);
    engine.Watch(bystander);
    // Starts from an empty list, so that only the moves below are counted.
    engine.ClearMoved();
    const uint64_t version = rider.transform().version();

    cart.transform().SetPosition({1, 0, 0});
    cart.transform().SetPosition({2, 0, 0});
    // The cart moved as well but is not watched, so it is missing from the list.
    EXPECT_THAT(engine.movedObjects(), ElementsAre(&rider)) << "once, however often it moved";
    // The version rises though nothing was set on the rider itself: a move of its parent counts.
    EXPECT_GT(rider.transform().version(), version);
    engine.ClearMoved();
    EXPECT_TRUE(engine.movedObjects().empty());
    engine.DestroyNow(cart);
    // A change of scale alone counts as a move. The destroyed cart and its rider must not be in
    // the list.
    bystander.transform().SetLocalScale({2, 2, 2});
    EXPECT_THAT(engine.movedObjects(), ElementsAre(&bystander));
}

} // namespace test
