#pragma once
// A picture to draw on, in pixels with y from the bottom like eng::Image.
#include "engine/io/Png.h"

namespace levels {

class Canvas {
public:
    Canvas(int width, int height, eng::Rgba background);

    // Fills [left, right) x [bottom, top), clipped to the picture.
    void FillRect(int left, int bottom, int right, int top, eng::Rgba color);
    void FillCircle(int centerX, int centerY, int radius, eng::Rgba color);
    const eng::Image& Picture() const { return image; }

private:
    eng::Image image;
};

} // namespace levels
