// Where an image draws its sprite within its rect, and what a scene says about it.
#include <gtest/gtest.h>

#include "SceneFolder.h"
#include "UiLayout.h"
#include "engine/ui/UiImage.h"

namespace {

// The table cases call DrawnRect directly on an image that belongs to no scene, while the last
// test loads a scene to see how preserveAspect is read. Each Fit is one row of the table: the
// inputs and the rect expected back.
struct Fit {
    // Also the suffix of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* what;
    bool preserveAspect;
    eng::Rect rect;
    eng::Vec2 sprite;
    eng::Rect drawn;
};

// googletest finds this by the argument's type and prints the name in its messages instead of raw
// bytes.
void PrintTo(const Fit& fit, std::ostream* out) { *out << fit.what; }

class DrawnRect : public ::testing::TestWithParam<Fit> {};

TEST_P(DrawnRect, FitsTheSpriteInsideTheRectOnlyWhenItKeepsItsAspect) {
    const Fit& fit = GetParam();
    eng::UiImage image;
    image.preserveAspect = fit.preserveAspect;
    const eng::Rect drawn = image.DrawnRect(fit.rect, fit.sprite);
    EXPECT_EQ(drawn.min, fit.drawn.min);
    EXPECT_EQ(drawn.size, fit.drawn.size);
}

// A kept aspect takes the smaller of the two scales and centres the result. For the wide sprite
// that is min(100 / 200, 300 / 100) = 0.5, so 100 x 50 with (300 - 50) / 2 = 125 below it. A
// sprite size of zero has no aspect and fills the rect.
INSTANTIATE_TEST_SUITE_P(
    UiImage, DrawnRect,
    ::testing::Values(
        Fit{"StretchedByDefault", false, {{10, 20}, {520, 100}}, {128, 128}, {{10, 20}, {520, 100}}},
        Fit{"SquareSpriteOnAWideCard", true, {{10, 20}, {520, 100}}, {128, 128}, {{220, 20}, {100, 100}}},
        Fit{"WideSpriteOnATallRect", true, {{0, 0}, {100, 300}}, {200, 100}, {{0, 125}, {100, 50}}},
        Fit{"SameAspectFillsIt", true, {{5, 5}, {64, 32}}, {256, 128}, {{5, 5}, {64, 32}}},
        Fit{"PlainRectangleWithNoSpriteSize", true, {{10, 20}, {520, 100}}, {0, 0}, {{10, 20}, {520, 100}}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(UiImage, PreservesItsAspectOnlyWhereTheSceneSaysSo) {
    test::ScreenSize screen{{400, 400}};
    test::SceneFolder folder;
    folder.LoadText(test::SceneOf({test::CanvasObject(
                                      "Canvas", 0,
                                      {test::Element("kept", 0, 0, 100, 40, {{"Image", {{"preserveAspect", true}}}}),
                                       test::Element("plain", 0, 0, 100, 40, {{"Image", eng::Json::object()}})})})
                        .dump());
    EXPECT_TRUE(folder.Get<eng::UiImage>("Canvas/kept").preserveAspect);
    // With the key absent, the image stretches.
    EXPECT_FALSE(folder.Get<eng::UiImage>("Canvas/plain").preserveAspect);
}

} // namespace
