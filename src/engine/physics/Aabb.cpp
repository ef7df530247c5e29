/*
 * Clips a ray against the box one axis at a time: near is the latest entry, far the earliest exit,
 * and the ray hits when near does not exceed far.
 */
#include "engine/physics/Aabb.h"

#include <limits>
#include <utility>

namespace eng {

std::optional<float> Aabb::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, Vec3* normal) const {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    float near = -Infinity, far = Infinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces never crosses them, and dividing would give infinities or
        // NaN.
        if (direction[i] == 0) {
            if (origin[i] < min[i] || origin[i] > max[i]) return std::nullopt;
            continue;
        }
        float t0 = (min[i] - origin[i]) / direction[i], t1 = (max[i] - origin[i]) / direction[i];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > near) {
            near = t0;
            axis = i;
        }
        far = std::min(far, t1);
    }
    // A negative near means the box holds the origin or lies behind it.
    if (axis < 0 || near > far || near < 0 || near > maxDistance) return std::nullopt;
    if (normal) {
        *normal = Vec3(0);
        (*normal)[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
    }
    return near;
}

} // namespace eng
