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

} // namespace
} // namespace eng
