#pragma once
// The nearest collider a line test met.
#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr; // the collider's own object
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0}; // of the face the line entered
    float distance = 0;
};

} // namespace eng
