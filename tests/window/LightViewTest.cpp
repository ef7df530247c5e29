#include <gtest/gtest.h>

#include "engine/backend/sdl/LightView.h"

namespace eng {
namespace {

struct LightCase {
    const char* name;
    Vec3 direction;
};

void PrintTo(const LightCase& c, std::ostream* out) { *out << c.name; }

class LightViewTest : public ::testing::TestWithParam<LightCase> {};

// A corner outside the light's box would cast no shadow (or receive none), which shows as shadows
// cut off at the edge of the board.
TEST_P(LightViewTest, HoldsEveryCornerOfTheScene) {
    const Vec3 low(-0.5f, -0.5f, -0.5f), high(63.5f, 1.5f, 63.5f);
    glm::mat4 fit = LightView::Fit(GetParam().direction, low, high);
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 p((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y, (corner & 4) ? high.z : low.z);
        Vec4 clip = fit * Vec4(p, 1);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GT(clip[axis], -1.0f) << "corner " << corner << " axis " << axis;
            EXPECT_LT(clip[axis], 1.0f) << "corner " << corner << " axis " << axis;
        }
    }
}

// Depth grows along the light: what is nearer the light must read as nearer in the map.
TEST_P(LightViewTest, DepthGrowsAlongTheLight) {
    Vec3 d = glm::normalize(GetParam().direction);
    glm::mat4 fit = LightView::Fit(d, Vec3(-5), Vec3(5));
    Vec4 nearer = fit * Vec4(-d * 2.0f, 1), farther = fit * Vec4(d * 2.0f, 1);
    EXPECT_LT(nearer.z, farther.z);
}

INSTANTIATE_TEST_SUITE_P(Directions, LightViewTest,
                         ::testing::Values(LightCase{"Slanted", {-0.3f, -1.0f, 0.5f}},
                                           LightCase{"StraightDown", {0, -1, 0}},
                                           LightCase{"Grazing", {1, -0.05f, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The map's texels follow the pixels the box covers on the screen: a small board seen small gets
// a small map, a board filling the screen as many texels as it has pixels, and the part of a box
// off the screen none.
TEST(LightViewMapSize, FollowsTheBoxOnTheScreen) {
    const Vec2 screen(1280, 720);
    const glm::mat4 identity(1.0f);
    struct Case {
        const char* name;
        Vec3 low, high;
        int expected;
    } cases[] = {
        {"a quarter of the height", {-0.1f, -0.25f, -0.5f}, {0.1f, 0.25f, 0.5f}, 192},   // 180 px, up to 192
        {"the whole height", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, 768},                    // 720 px
        {"wider than the screen", {-3, -0.2f, -0.5f}, {3, 0.2f, 0.5f}, 1024},              // held to the largest
        {"a speck", {0, 0, 0}, {0.001f, 0.001f, 0.001f}, 64},                              // held to the smallest
    };
    for (const Case& c : cases) EXPECT_EQ(LightView::MapSize(c.low, c.high, identity, screen, 64, 1024), c.expected) << c.name;
}

TEST(LightViewMapSize, BehindAPerspectiveCameraTakesTheLargest) {
    glm::mat4 flipped(1.0f);
    flipped[3][3] = -1; // every point's w below zero
    EXPECT_EQ(LightView::MapSize(Vec3(-1), Vec3(1), flipped, Vec2(800, 600), 256, 1024), 1024);
}

} // namespace
} // namespace eng
