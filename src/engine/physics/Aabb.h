#pragma once
// An axis-aligned box in world space, and the few tests the physics makes with it.
#include <optional>

#include "engine/core/Math.h"

namespace eng {

struct Aabb {
    Vec3 min{0, 0, 0};
    Vec3 max{0, 0, 0};

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 extents() const { return (max - min) * 0.5f; }
    Aabb Expanded(float margin) const { return {min - Vec3(margin), max + Vec3(margin)}; }
    Aabb Moved(const Vec3& delta) const { return {min + delta, max + delta}; }
    Aabb Union(const Aabb& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    // The faces belong to the box.
    bool Contains(const Vec3& p) const;
    // Depth of the overlap on each axis; a negative value is the gap between the boxes.
    Vec3 Overlap(const Aabb& other) const;
    // The axis (0, 1, 2) on which the boxes are least deep in each other: the one to part them on.
    int SeparatingAxis(const Aabb& other) const;
    // The unit normal on that axis, pointing from other towards this box.
    Vec3 NormalFrom(const Aabb& other) const;

    struct Hit {
        float t;    // fraction of the motion before the touch
        int axis;   // axis of the face that was met
        float sign; // side of that face the mover comes from: -1 moving up the axis, +1 down it
    };
    // Moves this box by motion and reports the first touch with obstacle. Boxes that only graze
    // (overlap by no more than skin across the motion) do not stop each other, and an obstacle
    // the box already sits more than skin deep in does not hold it, so that it can get out.
    std::optional<Hit> Sweep(const Vec3& motion, const Aabb& obstacle, float skin) const;
    // Distance along a unit direction to where the ray enters the box, with the entry face's
    // normal; nothing when the ray misses within maxDistance. The caller skips boxes that hold
    // the ray's origin.
    std::optional<float> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, Vec3* normal) const;
};

} // namespace eng
