/*
 * Holds an image and overwrites its pixels with solid shapes. Circles are built from one-pixel
 * rectangles, so the clipping in FillRect serves both.
 */
#include "tools/levels/Canvas.h"

#include <algorithm>

namespace levels {

Canvas::Canvas(int width, int height, eng::Rgba background) {
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width) * height, background);
}

void Canvas::FillRect(int left, int bottom, int right, int top, eng::Rgba color) {
    // A rectangle wholly outside ends up with crossed or equal edges, and the loops do nothing.
    left = std::max(left, 0);
    bottom = std::max(bottom, 0);
    right = std::min(right, image.width);
    top = std::min(top, image.height);
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            image.At(x, y) = color;
        }
    }
}

// Spans 2 * radius + 1 pixels, so radius 1 gives a plus of five.
void Canvas::FillCircle(int centerX, int centerY, int radius, eng::Rgba color) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            if (dx * dx + dy * dy <= radius * radius) {
                FillRect(centerX + dx, centerY + dy, centerX + dx + 1, centerY + dy + 1, color);
            }
        }
    }
}

} // namespace levels
