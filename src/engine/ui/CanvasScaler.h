#pragma once
// How big a canvas's units are on the screen. At constant pixel size a unit is scaleFactor pixels.
// Scaled with the screen size, the layout is made for a reference resolution and grows or shrinks
// with the screen: matching the width (matchWidthOrHeight 0), the height (1) or a blend between
// them (taken on a logarithmic scale, so that halving one side and doubling the other evens out);
// Expand shrinks the layout until the whole reference fits the screen, Shrink grows it until the
// reference covers the screen. The anchors, offsets and sizes of every element on the canvas, and
// its font sizes, are in these units.
#include "engine/core/Component.h"

namespace eng {

enum class UiScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Component {
public:
    UiScaleMode uiScaleMode = UiScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0; // kept within 0..1

    // Pixels per canvas unit on a screen of this size. A side of zero or less, of the screen or of
    // the reference, leaves the units at one pixel.
    float ScaleFor(Vec2 screen) const;
};

} // namespace eng
