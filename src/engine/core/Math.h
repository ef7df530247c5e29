#pragma once
// Vector maths shared by the engine and the game: glm types, Y up, angles in degrees.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr float Pi = 3.14159265358979f;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// Whole-number rounding as the game expects it everywhere: a half goes to the even neighbour.
float RoundHalfEven(float value);
// Two positions count as the same when their squared distance is below 1e-10.
bool SamePosition(const Vec3& a, const Vec3& b);

// Euler angles in degrees, applied Z first, then X, then Y (yaw last).
Quat QuatFromEuler(const Vec3& degrees);
Vec3 EulerFromQuat(const Quat& rotation);
// The rotation whose forward (+Z) axis points along direction, with up as close to Y as it can be.
Quat LookRotation(const Vec3& direction, const Vec3& up = Vec3(0, 1, 0));

// current moved straight towards target by at most maxDistanceDelta, landing on it when closer.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
// current turned towards target's direction by at most maxRadiansDelta, its length changed towards
// target's by at most maxMagnitudeDelta; with either vector zero it is moved as MoveTowards moves it.
Vec3 RotateTowards(const Vec3& current, const Vec3& target, float maxRadiansDelta, float maxMagnitudeDelta);

} // namespace eng
