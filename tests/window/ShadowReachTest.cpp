#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/LightView.h"
#include "engine/backend/sdl/ShadowReach.h"

namespace eng {
namespace {

glm::mat4 Placed(Vec3 position, Vec3 scale) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
}

struct ReachCase {
    const char* name;
    Vec3 tile; // a floor plate's centre
    bool reached;
};

void PrintTo(const ReachCase& c, std::ostream* out) { *out << c.name; }

class ShadowReachTest : public ::testing::TestWithParam<ReachCase> {};

// A wall block in the middle of a 21 x 21 board lit from straight above, with lookups landing up
// to one world unit from what they shade: only plates within that of the block may darken.
TEST_P(ShadowReachTest, MarksOnlyWhatAShadowCanFallOn) {
    const glm::mat4 light = LightView::Fit({0, -1, 0}, {-10, -1, -10}, {10, 1, 10});
    const float worldUnit = 2.0f / 21.0f; // the map spans the board and half a unit either side
    ShadowReach reach;
    reach.Begin(light, Vec2(worldUnit));
    reach.AddCaster(Placed({0, 0.5f, 0}, {1, 1, 1}), Vec3(0.5f));
    reach.Finish();
    const Vec3 plate(0.47f, 0.02f, 0.47f);
    EXPECT_EQ(reach.Reaches(Placed(GetParam().tile, Vec3(1)), plate), GetParam().reached);
}

INSTANTIATE_TEST_SUITE_P(Plates, ShadowReachTest,
                         ::testing::Values(ReachCase{"UnderTheBlock", {0, -0.45f, 0}, true},
                                           ReachCase{"BesideIt", {1, -0.45f, 0}, true},
                                           ReachCase{"WithinTheLookupsReachDiagonally", {1.8f, -0.45f, -1.8f}, true},
                                           ReachCase{"PastTheLookupsReach", {3, -0.45f, 0}, false},
                                           ReachCase{"AcrossTheBoard", {-8, -0.45f, 7}, false},
                                           ReachCase{"OffTheMap", {30, -0.45f, 0}, false}));

// Without casters nothing is shadowed, and a new frame forgets the last one's casters.
TEST(ShadowReach, BeginForgetsTheCasters) {
    const glm::mat4 light = LightView::Fit({0.3f, -1, 0.2f}, Vec3(-10), Vec3(10));
    ShadowReach reach;
    reach.Begin(light, Vec2(0.05f));
    reach.AddCaster(glm::mat4(1.0f), Vec3(0.5f));
    reach.Finish();
    ASSERT_TRUE(reach.Reaches(glm::mat4(1.0f), Vec3(0.5f)));
    reach.Begin(light, Vec2(0.05f));
    reach.Finish();
    EXPECT_FALSE(reach.Reaches(glm::mat4(1.0f), Vec3(0.5f)));
}

} // namespace
} // namespace eng
