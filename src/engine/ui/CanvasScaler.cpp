/*
 * Registers the scaler's fields and enum names, and computes pixels per unit from the ratio of
 * screen to reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace eng {

MUD_COMPONENT(CanvasScaler) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Enum<UiScaleMode>({{"ConstantPixelSize", UiScaleMode::ConstantPixelSize},
                            {"ScaleWithScreenSize", UiScaleMode::ScaleWithScreenSize}})
        .Enum<ScreenMatchMode>({{"MatchWidthOrHeight", ScreenMatchMode::MatchWidthOrHeight},
                                {"Expand", ScreenMatchMode::Expand},
                                {"Shrink", ScreenMatchMode::Shrink}});
}

float CanvasScaler::ScaleFor(Vec2 screen) const {
    if (uiScaleMode == UiScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps zero and negative sides out of the division and the logarithms below.
    if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const Vec2 ratio = screen / referenceResolution;
    switch (screenMatchMode) {
    // A 1600x900 screen over 800x600 has ratios 2 and 1.5: Expand takes 1.5 and Shrink 2.
    case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Ratios 2 and 0.5 at match 0.5 have logarithms 1 and -1, whose middle 0 gives scale 1; a
    // plain average would give 1.25.
    return std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), match));
}

} // namespace eng
