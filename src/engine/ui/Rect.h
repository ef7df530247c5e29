#pragma once
// An axis-aligned rectangle on the screen, in pixels with y growing upwards (as touches are).
#include <algorithm>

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
    // The part both cover; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& other) const {
        const Vec2 low(std::max(min.x, other.min.x), std::max(min.y, other.min.y));
        const Vec2 high(std::min(max().x, other.max().x), std::min(max().y, other.max().y));
        return {low, Vec2(std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f))};
    }
    bool Empty() const { return size.x <= 0 || size.y <= 0; }
};

} // namespace eng
