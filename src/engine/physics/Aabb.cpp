#include "engine/physics/Aabb.h"

#include <limits>
#include <utility>

namespace eng {

bool Aabb::Contains(const Vec3& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

Vec3 Aabb::Overlap(const Aabb& other) const { return glm::min(max, other.max) - glm::max(min, other.min); }

int Aabb::SeparatingAxis(const Aabb& other) const {
    const Vec3 depth = Overlap(other);
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (depth[i] < depth[axis]) axis = i;
    return axis;
}

Vec3 Aabb::NormalFrom(const Aabb& other) const {
    const int axis = SeparatingAxis(other);
    Vec3 normal(0);
    normal[axis] = center()[axis] >= other.center()[axis] ? 1.0f : -1.0f;
    return normal;
}

std::optional<Aabb::Hit> Aabb::Sweep(const Vec3& motion, const Aabb& obstacle, float skin) const {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    float enter = -Infinity, exit = Infinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // The boxes overlap on this axis while the mover has travelled between low and high.
        const float low = obstacle.min[i] - max[i];
        const float high = obstacle.max[i] - min[i];
        if (motion[i] == 0) {
            if (low >= -skin || high <= skin) return std::nullopt;
            continue;
        }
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

std::optional<float> Aabb::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, Vec3* normal) const {
    constexpr float Infinity = std::numeric_limits<float>::infinity();
    float near = -Infinity, far = Infinity;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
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
    if (axis < 0 || near > far || near < 0 || near > maxDistance) return std::nullopt;
    if (normal) {
        *normal = Vec3(0);
        (*normal)[axis] = direction[axis] > 0 ? -1.0f : 1.0f;
    }
    return near;
}

} // namespace eng
