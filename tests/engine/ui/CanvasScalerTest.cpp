// How a canvas scaler sizes a canvas's units, and where elements land on a scaled canvas.
#include <gtest/gtest.h>

#include "SceneFolder.h"
#include "UiLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace {

using eng::CanvasScaler;
using eng::ScreenMatchMode;
using eng::UiScaleMode;
using eng::Vec2;

// Builds a scaler that stands on no object, with a portrait reference of 720 x 1280 unless a case
// gives another.
CanvasScaler Scaler(ScreenMatchMode mode, float match = 0, Vec2 reference = {720, 1280}) {
    CanvasScaler scaler;
    scaler.uiScaleMode = UiScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = reference;
    scaler.screenMatchMode = mode;
    scaler.matchWidthOrHeight = match;
    return scaler;
}

TEST(CanvasScaler, ScalesWithTheScreenAsItsModeSays) {
    using Mode = ScreenMatchMode;
    // The mode is left at its default, which is the constant pixel size the first case expects.
    CanvasScaler constant;
    constant.scaleFactor = 2;
    // On a 1280 x 720 screen the width ratio is 1280 / 720, about 1.78, and the height ratio 720 /
    // 1280, about 0.56. Expand takes the smaller, so the whole reference fits; Shrink takes the
    // larger. A screen or reference without size has no usable ratio and gives 1.
    const struct {
        const char* name;
        CanvasScaler scaler;
        Vec2 screen;
        float scale;
    } cases[] = {
        {"constant pixel size ignores the screen", constant, {1280, 720}, 2},
        {"the reference itself", Scaler(Mode::MatchWidthOrHeight), {720, 1280}, 1},
        {"same shape, smaller", Scaler(Mode::MatchWidthOrHeight, 1), {540, 960}, 0.75f},
        {"matching the width of a wide screen", Scaler(Mode::MatchWidthOrHeight, 0), {1280, 720}, 1280.0f / 720},
        {"matching the height of a wide screen", Scaler(Mode::MatchWidthOrHeight, 1), {1280, 720}, 720.0f / 1280},
        // Twice as wide and half as high: halfway between on a logarithmic scale is no change.
        {"matching both evenly", Scaler(Mode::MatchWidthOrHeight, 0.5f), {1440, 640}, 1},
        {"a match beyond height counts as height", Scaler(Mode::MatchWidthOrHeight, 3), {1280, 720}, 720.0f / 1280},
        {"expand fits the reference on a wide screen", Scaler(Mode::Expand), {1280, 720}, 720.0f / 1280},
        {"expand fits the reference on a narrow screen", Scaler(Mode::Expand), {400, 900}, 400.0f / 720},
        {"shrink covers the screen", Scaler(Mode::Shrink), {1280, 720}, 1280.0f / 720},
        {"no screen yet", Scaler(Mode::Expand), {0, 0}, 1},
        {"a reference without height", Scaler(Mode::MatchWidthOrHeight, 1, {720, 0}), {540, 960}, 1},
    };
    // ScaleFor gets the screen as an argument and works from the scaler's fields, so this needs
    // neither a scene nor a set screen size.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.scaler.ScaleFor(c.screen), c.scale) << c.name;
}

// A 720 x 1280 layout on a 540 x 960 screen: a canvas unit is 0.75 pixels.
class ScaledCanvas : public ::testing::Test {
protected:
    ScaledCanvas() {
        using test::Element;
        // Anchors at 0 and 1 across make sizeDelta.x relative to the parent's width: -40 means 40
        // units narrower than the canvas, 20 on each side given the centred pivot.
        eng::Json bar = {{"name", "Bar"},
                         {"components",
                          {{"RectTransform", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {-40, 200}}}}}},
                         {"children", {Element("badge", 100, 0, 40, 40, {{"Text", {{"text", "3"}, {"fontSize", 32}}}})}}};
        eng::Json corner = Element("corner", -24, -24, 200, 100, {});
        // update() replaces only the keys listed, so the offset of -24 and the size of 200 x 100
        // given to Element remain. With the pivot at the top right, the offset is measured from
        // that corner.
        corner["components"]["RectTransform"].update({{"anchorMin", {1, 1}}, {"anchorMax", {1, 1}}, {"pivot", {1, 1}}});
        eng::Json canvas = test::CanvasObject("Canvas", 0, {bar, corner});
        // Drops whatever rectangle CanvasObject wrote, so the canvas's size has to come from the
        // screen.
        canvas["components"]["RectTransform"] = eng::Json::object();
        canvas["components"]["CanvasScaler"] = {{"uiScaleMode", "ScaleWithScreenSize"},
                                                {"referenceResolution", {720, 1280}},
                                                {"screenMatchMode", "MatchWidthOrHeight"},
                                                {"matchWidthOrHeight", 0.5}};
        folder.LoadText(test::SceneOf({canvas}).dump());
    }
    eng::Rect RectOf(const std::string& path) { return folder.Get<eng::RectTransform>(path).screenRect(); }

    // Declared before the folder so that the screen size is set first and is undone only after the
    // folder and its engine are gone.
    test::ScreenSize screen{{540, 960}};
    test::SceneFolder folder;
};

TEST_F(ScaledCanvas, AnchorsFollowTheScreenWhileOffsetsAndSizesAreInCanvasUnits) {
    // Pinned to the top right corner, 24 units in: 18 pixels, and 150 x 75 pixels big.
    const eng::Rect corner = RectOf("Canvas/corner");
    // min is the lower left corner and y grows upwards, so a box near the top has a large y: 960 -
    // 18 - 75 = 867.
    EXPECT_EQ(corner.min, Vec2(540 - 18 - 150, 960 - 18 - 75));
    EXPECT_EQ(corner.size, Vec2(150, 75));
    // Stretched across the top with 20 units of margin each side.
    const eng::Rect bar = RectOf("Canvas/Bar");
    // (720 - 40) * 0.75 = 510 wide and 200 * 0.75 = 150 high. The top edge lies at 960, so the
    // lower one is at 810.
    EXPECT_EQ(bar.min, Vec2(15, 810));
    EXPECT_EQ(bar.size, Vec2(510, 150));
    const eng::Rect badge = RectOf("Canvas/Bar/badge");
    // The badge is placed from the middle of the bar, which is at 15 + 255 = 270 and 810 + 75 =
    // 885, and its offset of 100 units is 75 pixels.
    EXPECT_EQ(badge.center(), Vec2(270 + 75, 885));
    EXPECT_EQ(badge.size, Vec2(30, 30));
    EXPECT_EQ(folder.Get<eng::RectTransform>("Canvas/Bar/badge").screenScale(), Vec2(0.75f, 0.75f))
        << "a font size of 32 units draws 24 pixels high";
}

TEST_F(ScaledCanvas, TheCanvasStillCoversTheScreenAndFollowsItsChanges) {
    EXPECT_EQ(RectOf("Canvas").size, Vec2(540, 960));
    // Both ratios are now 2, so the corner's 200 x 100 units become 400 x 200 pixels, with no
    // reload and no frame in between.
    eng::Input::SetScreenSize({1440, 2560});
    EXPECT_EQ(RectOf("Canvas/corner").size, Vec2(400, 200));
    // Back at the first size the scaler would give 150 x 75, so the 200 x 100 below can only come
    // from switching it off.
    eng::Input::SetScreenSize({540, 960});
    folder.Get<CanvasScaler>("Canvas").SetEnabled(false);
    EXPECT_EQ(RectOf("Canvas/corner").size, Vec2(200, 100)) << "switched off, a unit is a pixel again";
}

} // namespace
