/*
 * Draws numbers on a canvas from small bit patterns, filling one square of scale by scale pixels
 * for each set bit. TextWidth uses the same advance as Draw, so a caller can measure a run before
 * placing it.
 */
#include "tools/levels/DigitFont.h"

#include <array>
#include <cstdint>

namespace levels {

namespace {

// Rows top to bottom, three bits each, the high bit on the left.
constexpr std::array<std::array<uint8_t, DigitFont::GlyphHeight>, 10> Glyphs{{
    {0b111, 0b101, 0b101, 0b101, 0b111}, // 0
    {0b010, 0b110, 0b010, 0b010, 0b111}, // 1
    {0b111, 0b001, 0b111, 0b100, 0b111}, // 2
    {0b111, 0b001, 0b111, 0b001, 0b111}, // 3
    {0b101, 0b101, 0b111, 0b001, 0b001}, // 4
    {0b111, 0b100, 0b111, 0b001, 0b111}, // 5
    {0b111, 0b100, 0b111, 0b101, 0b111}, // 6
    {0b111, 0b001, 0b010, 0b010, 0b010}, // 7
    {0b111, 0b101, 0b111, 0b101, 0b111}, // 8
    {0b111, 0b101, 0b111, 0b001, 0b111}, // 9
}};

} // namespace

int DigitFont::TextWidth(std::string_view digits, int scale) {
    // The last glyph has no space after it: two digits at scale 2 take (2 * 4 - 1) * 2 = 14
    // pixels.
    return digits.empty() ? 0 : (static_cast<int>(digits.size()) * (GlyphWidth + 1) - 1) * scale;
}

void DigitFont::Draw(Canvas& canvas, int left, int bottom, std::string_view digits, int scale, eng::Rgba color) {
    for (char digit : digits) {
        if (digit >= '0' && digit <= '9') {
            const auto& glyph = Glyphs[digit - '0'];
            for (int row = 0; row < GlyphHeight; ++row) {
                // Row 0 is the glyph's top and y grows upwards, so at scale 2 it starts at bottom
                // + 8.
                const int y = bottom + (GlyphHeight - 1 - row) * scale;
                for (int column = 0; column < GlyphWidth; ++column) {
                    if ((glyph[row] >> (GlyphWidth - 1 - column)) & 1) {
                        const int x = left + column * scale;
                        canvas.FillRect(x, y, x + scale, y + scale, color);
                    }
                }
            }
        }
        // Skipped characters advance too, leaving a gap that TextWidth also counts.
        left += (GlyphWidth + 1) * scale;
    }
}

} // namespace levels
