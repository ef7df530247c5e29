/*
 * Builds a picture's mip levels by repeated halving: Below hands each level it gets from Half back
 * in as the source of the next, so the original pixels are read for the first level alone and
 * rounding carries on downwards.
 */
#include "engine/backend/sdl/MipChain.h"

#include <algorithm>

namespace eng {

namespace {

// The rounded average of four channel values.
uint8_t Mean(int a, int b, int c, int d) { return static_cast<uint8_t>((a + b + c + d + 2) / 4); }

} // namespace

Image MipChain::Half(const Rgba* pixels, int width, int height) {
    Image half;
    half.width = std::max(width / 2, 1);
    half.height = std::max(height / 2, 1);
    half.pixels.resize(static_cast<size_t>(half.width) * static_cast<size_t>(half.height));
    // Along a side of one pixel the block is that pixel twice.
    const int stepX = width > 1 ? 1 : 0, stepY = height > 1 ? width : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // In a 5 x 4 picture stepY is 5, so new row 1 starts at pixel 10, two source rows
            // down.
            const Rgba* corner = pixels + static_cast<ptrdiff_t>(y) * (width + stepY) + x * (1 + stepX);
            const Rgba& a = corner[0];
            const Rgba& b = corner[stepX];
            const Rgba& c = corner[stepY];
            const Rgba& d = corner[stepY + stepX];
            half.At(x, y) = {Mean(a.r, b.r, c.r, d.r), Mean(a.g, b.g, c.g, d.g), Mean(a.b, b.b, c.b, d.b),
                             Mean(a.a, b.a, c.a, d.a)};
        }
    }
    return half;
}

std::vector<Image> MipChain::Below(const Rgba* pixels, int width, int height) {
    std::vector<Image> levels;
    while (width > 1 || height > 1) {
        levels.push_back(Half(pixels, width, height));
        // Taken again after each push_back: Half has finished reading the old source before the
        // vector can grow and move its images.
        pixels = levels.back().pixels.data();
        width = levels.back().width;
        height = levels.back().height;
    }
    return levels;
}

} // namespace eng
