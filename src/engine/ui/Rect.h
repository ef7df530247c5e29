#pragma once
// An axis-aligned rectangle on the screen, in pixels with y growing upwards (as touches are).
#include "engine/core/Math.h"

namespace eng {

struct Rect {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    // The left and bottom edges belong to the rectangle, the right and top ones to its neighbours,
    // so a point on a shared edge hits exactly one of two controls laid side by side.
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
};

} // namespace eng
