#pragma once
// The smaller pictures a mipmapped texture samples from far away, made on the processor as the
// texture loads: each level is the one above halved (rounded down, never below one pixel), every
// pixel the average of the two-by-two block it covers. Asking the driver for them instead costs a
// software renderer a shader compile and a drawing pass per level, on the first frame.
#include <vector>

#include "engine/io/Png.h"

namespace eng {

class MipChain {
public:
    // The level below a width x height picture; an odd last row or column is left out, as it
    // would be by sampling the block under each new pixel's centre.
    static Image Half(const Rgba* pixels, int width, int height);
    // Every level below the picture, down to one pixel; none for a one-pixel picture.
    static std::vector<Image> Below(const Rgba* pixels, int width, int height);
};

} // namespace eng
