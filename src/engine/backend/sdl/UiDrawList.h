#pragma once
// What the interface shows this frame, in drawing order (bottom first), in screen pixels.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace eng {

struct UiItem {
    enum class Kind { Fill, Label };
    Kind kind = Kind::Fill;
    Rect rect;
    Color colour;
    // Fill: a sprite (empty: the plain colour), of which a filled image shows a share.
    std::string sprite;
    bool filled = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    // Fill: quarter-circle corners of this radius, and an edge that fades out over `softness`
    // pixels (a shadow; a rounded shape takes one pixel, to draw its curve smooth).
    float cornerRadius = 0;
    float softness = 0;
    // Label: the text inside the rectangle, placed as its alignment says.
    std::string text;
    int pixelSize = 14;
    // Label: sized for best fit, from pixelSize down to this (0: always at pixelSize).
    int smallestPixelSize = 0;
    bool bold = false;
    TextAlign alignment = TextAlign::UpperLeft;
    bool caret = false; // a text cursor after the text
    // Drawn only inside this rectangle (a mask above it), when set.
    std::optional<Rect> clip;
};

using UiDrawList = std::vector<UiItem>;

} // namespace eng
