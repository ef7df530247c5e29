// Line tests against layer sets, and the boxes they (and the contacts) see.
#include <cmath>
#include <limits>
#include <optional>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Tolerance for computed distances and extents; normals are compared exactly.
constexpr float Near = 1e-4f;

struct LineCase {
    const char* name;
    Vec3 from, to;
    eng::LayerMask mask;
    // With null here, the distance and normal of the case are not read.
    const char* hit; // null: nothing
    float distance;
    Vec3 normal;
};

// Along x at y = 0.5: "Own" (layer 9) around the origin, a trigger "Mud" (layer 8) at 2, "Near"
// (layer 8) at 4, a kinematic "Pusher" (layer 10) at 6 and "Far" (layer 11) at 8, all unit boxes.
class LineTests : public PhysicsTest, public ::testing::WithParamInterface<LineCase> {
protected:
    // Unit boxes reach 0.5 to each side of their centre, so a line coming from the left meets Near
    // at 3.5, Pusher at 5.5 and Far at 7.5.
    void SetUp() override {
        Box("Own", Vec3(0, 0.5f, 0)).SetLayer(9);
        Box("Mud", Vec3(2, 0.5f, 0), Body::Static, true).SetLayer(8);
        Box("Near", Vec3(4, 0.5f, 0)).SetLayer(8);
        Box("Pusher", Vec3(6, 0.5f, 0), Body::Kinematic).SetLayer(10);
        Box("Far", Vec3(8, 0.5f, 0)).SetLayer(11);
    }
};

TEST_P(LineTests, FindTheNearestSolidOnTheMask) {
    const LineCase& c = GetParam();
    eng::RaycastHit hit;
    const bool found = eng::Physics::Linecast(c.from, c.to, c.mask, &hit);
    // Fatal on a mismatch, because after an unexpected miss hit.gameObject must not be followed.
    ASSERT_EQ(found, c.hit != nullptr);
    if (!found) return;
    EXPECT_EQ(hit.gameObject->name(), c.hit);
    EXPECT_EQ(hit.collider, hit.gameObject->GetComponent<eng::BoxCollider>());
    EXPECT_NEAR(hit.distance, c.distance, Near);
    EXPECT_EQ(hit.normal, c.normal);
    const Vec3 along = glm::normalize(c.to - c.from);
    // The distance is in world units along the line, not a fraction of its length, so the point is
    // the start plus the unit direction times the distance.
    EXPECT_NEAR(glm::length(hit.point - (c.from + along * c.distance)), 0, Near);
}

const Vec3 Origin(0, 0.5f, 0);
const eng::LayerMask Walls = eng::LayerMask::Of({8, 9, 10, 11});
// Slanted runs along (2, 0, 1.5), which is 2.5 long. It reaches the face at x = 3.5 after 1.5 / 2
// = 0.75 of that, so at 1.875, where z is 0.125 and inside the box. Backwards meets the right face
// of Far at 8.5, so 10 - 8.5 = 1.5. The ends at 3.4 and 3.5 show that a line ending exactly on a
// face counts as a hit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineTests,
    ::testing::Values(
        LineCase{"StartInsideIsSkippedAndTriggersIgnored", Origin, Vec3(10, 0.5f, 0), Walls, "Near", 3.5f, {-1, 0, 0}},
        LineCase{"LayerLeftOutIsPassed", Origin, Vec3(10, 0.5f, 0), eng::LayerMask::Of({10, 11}), "Pusher", 5.5f,
                 {-1, 0, 0}},
        LineCase{"BodiesAreHitToo", Vec3(5, 0.5f, 0), Vec3(10, 0.5f, 0), Walls, "Pusher", 0.5f, {-1, 0, 0}},
        LineCase{"OnlyTheFarLayer", Origin, Vec3(10, 0.5f, 0), eng::LayerMask::Of({11}), "Far", 7.5f, {-1, 0, 0}},
        LineCase{"NoLayerOfTheMask", Origin, Vec3(10, 0.5f, 0), eng::LayerMask::Of({3}), nullptr, 0, {}},
        LineCase{"EndsShortOfTheWall", Origin, Vec3(3.4f, 0.5f, 0), Walls, nullptr, 0, {}},
        LineCase{"EndsOnTheFace", Origin, Vec3(3.5f, 0.5f, 0), Walls, "Near", 3.5f, {-1, 0, 0}},
        LineCase{"Backwards", Vec3(10, 0.5f, 0), Origin, Walls, "Far", 1.5f, {1, 0, 0}},
        LineCase{"FromAbove", Vec3(4, 5, 0), Vec3(4, -5, 0), Walls, "Near", 4, {0, 1, 0}},
        LineCase{"Slanted", Vec3(2, 0.5f, -1), Vec3(4, 0.5f, 0.5f), Walls, "Near", 1.875f, {-1, 0, 0}},
        LineCase{"PassesBeside", Vec3(0, 0.5f, 2), Vec3(10, 0.5f, 2), Walls, nullptr, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

using LineTest = PhysicsTest;

TEST_F(LineTest, RaycastReachesAsFarAsAsked) {
    Box("Wall", Vec3(40, 0.5f, 0));
    const Vec3 from(0, 0.5f, 0), right(2, 0, 0); // any length of direction
    const eng::LayerMask all = eng::LayerMask::Everything();
    // The face is at 39.5, just out of reach. If the length were counted in multiples of the
    // direction, which is 2 long, the ray would go to 78 and hit.
    EXPECT_FALSE(eng::Physics::Raycast(from, right, 39, all));
    eng::RaycastHit hit;
    // An infinite length is accepted, so the search must not depend on a finite end point.
    ASSERT_TRUE(eng::Physics::Raycast(from, right, std::numeric_limits<float>::infinity(), all, &hit));
    EXPECT_NEAR(hit.distance, 39.5f, Near);
}

// Rays in every direction over a scattered board find what testing every tile one by one finds.
TEST_F(LineTest, AgreesWithTestingEveryBoxAcrossABoard) {
    std::vector<eng::GameObject*> tiles;
    // The sum divides by 5 exactly when x and z differ by a multiple of 5, so the tiles form
    // diagonals: 59 of the 289 cells, with gaps for rays to pass through.
    for (int x = -8; x <= 8; ++x)
        for (int z = -8; z <= 8; ++z)
            if ((x * 7 + z * 13 + 100) % 5 == 0)
                tiles.push_back(&Box("Tile", Vec3(static_cast<float>(x), 0.5f, static_cast<float>(z))));
    const Vec3 origin(0.3f, 0.5f, 0.7f);
    // In steps of 7 degrees only the first ray runs along an axis; the other 51 cross the board at
    // a slant.
    for (int i = 0; i < 360; i += 7) {
        const float angle = glm::radians(static_cast<float>(i));
        const Vec3 direction(std::cos(angle), 0, std::sin(angle));
        std::optional<float> nearest;
        for (eng::GameObject* tile : tiles) {
            const eng::Aabb box = BoxOf(*tile).bounds();
            // Follows the rule that Physics skips a box the line starts in; without it the two
            // searches could differ.
            if (box.Contains(origin)) continue;
            const auto d = box.Raycast(origin, direction, 30, nullptr);
            if (d && (!nearest || *d < *nearest)) nearest = d;
        }
        eng::RaycastHit hit;
        const bool found = eng::Physics::Raycast(origin, direction, 30, eng::LayerMask::Everything(), &hit);
        ASSERT_EQ(found, nearest.has_value()) << "angle " << i;
        // Only the distance is compared, not which tile was hit, since all tiles share one name
        // and two may be equally near.
        if (found) {
            EXPECT_NEAR(hit.distance, *nearest, Near) << "angle " << i;
        }
    }
}

TEST_F(LineTest, RejectsLinesThatAreNotLines) {
    // From (-3, 0.5, 0), a ray along x of length 10 would hit this wall at 2.5, so each miss below
    // comes from the one bad value: no length, no direction, or a NaN in the start or the length.
    Box("Wall", Vec3(0, 0.5f, 0));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const eng::LayerMask all = eng::LayerMask::Everything();
    EXPECT_FALSE(eng::Physics::Linecast(Vec3(-3, 0.5f, 0), Vec3(-3, 0.5f, 0), all));
    EXPECT_FALSE(eng::Physics::Raycast(Vec3(-3, 0.5f, 0), Vec3(0), 10, all));
    EXPECT_FALSE(eng::Physics::Raycast(Vec3(nan, 0.5f, 0), Vec3(1, 0, 0), 10, all));
    EXPECT_FALSE(eng::Physics::Raycast(Vec3(-3, 0.5f, 0), Vec3(1, 0, 0), nan, all));
}

TEST_F(LineTest, SeesAResizeAtOnce) {
    eng::GameObject& wall = Box("Wall", Vec3(4, 0.5f, 0));
    // The box is now 1.5 deep on each side of x = 4, so its face is at 2.5; the old size would
    // give 3.5. No step runs in between, so the query itself has to notice the change.
    BoxOf(wall).SetSize(Vec3(3, 1, 1));
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Linecast(Vec3(0, 0.5f, 0), Vec3(9, 0.5f, 0), eng::LayerMask::Everything(), &hit));
    EXPECT_NEAR(hit.distance, 2.5f, Near);
}

struct TurnCase {
    float yaw;
    // Half sizes along the world axes, as bounds().extents() gives them.
    Vec3 extents;
};

class Turned : public PhysicsTest, public ::testing::WithParamInterface<TurnCase> {};

// A 2 x 1 x 0.5 box: quarter turns swap its extents, other turns take the box around the turned
// shape; line tests see the same box.
TEST_P(Turned, BoxesGiveTheBoundsOfTheTurnedShape) {
    eng::GameObject& block = Box("Block", Vec3(0, 0.5f, 0), Body::Static, false, Vec3(2, 1, 0.5f));
    block.transform().SetEulerAngles(Vec3(0, GetParam().yaw, 0));
    const Vec3 extents = BoxOf(block).bounds().extents();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(extents[i], GetParam().extents[i], Near) << "axis " << i;
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Linecast(Vec3(-5, 0.5f, 0), Vec3(0, 0.5f, 0), eng::LayerMask::Everything(), &hit));
    // The box is centred on x = 0, so its near face is at minus its x extent, and a line starting
    // at -5 meets it after 5 minus that extent.
    EXPECT_NEAR(hit.distance, 5 - GetParam().extents.x, Near);
}

// Both the sine and the cosine of 45 degrees. The turned half sizes 1 and 0.25 each add their
// share to both x and z: (1 + 0.25) * 0.7071, about 0.884.
const float Diagonal = std::sqrt(0.5f);
INSTANTIATE_TEST_SUITE_P(Yaws, Turned,
                         ::testing::Values(TurnCase{0, {1, 0.5f, 0.25f}}, TurnCase{90, {0.25f, 0.5f, 1}},
                                           TurnCase{180, {1, 0.5f, 0.25f}}, TurnCase{-90, {0.25f, 0.5f, 1}},
                                           TurnCase{45, {1.25f * Diagonal, 0.5f, 1.25f * Diagonal}}));

} // namespace
} // namespace physics_test
