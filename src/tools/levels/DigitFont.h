#pragma once
// A tiny 3 x 5 digit font for numbering the swipes of a drawn solution.
#include <string_view>

#include "tools/levels/Canvas.h"

namespace levels {

class DigitFont {
public:
    static constexpr int GlyphWidth = 3;
    static constexpr int GlyphHeight = 5;

    // Width in pixels of a run of digits drawn at the scale, one column of space between glyphs.
    static int TextWidth(std::string_view digits, int scale);
    // Draws the digits with their bottom-left corner at (left, bottom); other characters are skipped.
    static void Draw(Canvas& canvas, int left, int bottom, std::string_view digits, int scale, eng::Rgba color);
};

} // namespace levels
