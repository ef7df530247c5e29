#pragma once
// An axis-aligned box in world space, and the few tests the physics makes with it.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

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

// The tests the broad and narrow phases make many times a step live here, so they inline.
inline bool Aabb::Contains(const Vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

inline Vec3 Aabb::Overlap(const Aabb& other) const { return glm::min(max, other.max) - glm::max(min, other.min); }

inline int Aabb::SeparatingAxis(const Aabb& other) const {
    const Vec3 depth = Overlap(other);
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (depth[i] < depth[axis]) axis = i;
    return axis;
}

inline Vec3 Aabb::NormalFrom(const Aabb& other) const {
    const int axis = SeparatingAxis(other);
    Vec3 normal(0);
    normal[axis] = center()[axis] >= other.center()[axis] ? 1.0f : -1.0f;
    return normal;
}

inline std::optional<Aabb::Hit> Aabb::Sweep(const Vec3& motion, const Aabb& obstacle, float skin) const {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    // The boxes overlap on an axis while the mover has travelled between low and high. The axes
    // it does not move along come first: most obstacles near a path lie beside it (the floor
    // under a slide), and they are dismissed without a division.
    for (int i = 0; i < 3; ++i)
        if (motion[i] == 0 && (obstacle.min[i] - max[i] >= -skin || obstacle.max[i] - min[i] <= skin))
            return std::nullopt;
    float enter = -Infinity, exit = Infinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        if (motion[i] == 0) continue;
        const float low = obstacle.min[i] - max[i];
        const float high = obstacle.max[i] - min[i];
        float t0 = low / motion[i], t1 = high / motion[i];
        if (motion[i] < 0) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        exit = std::min(exit, t1);
    }
    if (axis < 0 || enter > 1 || enter >= exit || exit <= 0) return std::nullopt;
    if (enter * std::abs(motion[axis]) < -skin) return std::nullopt;
    return Hit{std::max(enter, 0.0f), axis, motion[axis] > 0 ? -1.0f : 1.0f};
}

} // namespace eng
