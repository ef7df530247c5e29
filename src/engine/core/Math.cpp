/*
 * Turns Euler angles into quaternions and back, and steps vectors towards a target. The two
 * conversions share the order Y * X * Z, so a change to one must be matched in the other.
 * RotateTowards hands vectors too short to have a direction to MoveTowards.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

// Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
float RoundHalfEven(float value) { return std::nearbyint(value); }

bool SamePosition(const Vec3& a, const Vec3& b) {
    const Vec3 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

Quat QuatFromEuler(const Vec3& degrees) {
    const Vec3 r = glm::radians(degrees);
    const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
    return qy * qx * qz;
}

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Tiny negative angles land just under 360: -0.0001 becomes 359.9999, which is given as 0.
    if (d >= 359.9995f) d = 0;
    return d;
}
} // namespace

Vec3 EulerFromQuat(const Quat& q) {
    // Inverse of Y * X * Z: the rotated basis gives the angles directly.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // With X at a quarter turn, Y and Z turn about the same axis, so Y takes the whole turn and Z
    // is 0.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat LookRotation(const Vec3& direction, const Vec3& up) {
    if (glm::dot(direction, direction) < 1e-12f) return Quat(1, 0, 0, 0);
    const Vec3 f = glm::normalize(direction);
    Vec3 r = glm::cross(up, f);
    // A direction along up leaves no sideways axis; Z stands in for up, and X is the side when
    // that fails too.
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::dot(r, r) < 1e-12f) r = Vec3(1, 0, 0);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    const Vec3 towards = target - current;
    const float distance = glm::length(towards);
    // The test for 0 keeps a negative step from dividing by zero.
    if (distance == 0 || distance <= maxDistanceDelta) return target;
    return current + towards / distance * maxDistanceDelta;
}

Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadiansDelta, float maxMagnitudeDelta) {
    const float from = glm::length(current);
    const float to = glm::length(target);
    if (from < 1e-6f || to < 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
    const Vec3 a = current / from;
    const Vec3 b = target / to;
    const float angle = std::acos(glm::clamp(glm::dot(a, b), -1.0f, 1.0f));
    // The length moves apart from the angle: from 2 towards 5 with a step of 1 gives 3.
    const float length = from + glm::clamp(to - from, -maxMagnitudeDelta, maxMagnitudeDelta);
    if (angle <= maxRadiansDelta) return b * length;
    Vec3 axis = glm::cross(a, b);
    // Opposite directions share no plane: turn about the axis square to the current one nearest to up,
    // so that a level direction turns round on the level.
    if (glm::dot(axis, axis) < 1e-12f) {
        const Vec3 helper = std::abs(a.y) < 0.999f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        axis = helper - a * glm::dot(a, helper);
    }
    return glm::angleAxis(maxRadiansDelta, glm::normalize(axis)) * a * length;
}

} // namespace eng
