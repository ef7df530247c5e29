#pragma once
// What a collision message tells the receiver about the other side.
#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
    GameObject* gameObject = nullptr; // the other collider's body object, else its own object
    Collider* collider = nullptr;     // the other collider
    Rigidbody* rigidbody = nullptr;   // the other collider's body, null for a static collider
    Vec3 normal{0, 0, 0};             // unit axis pointing from the other collider towards the receiver
};

} // namespace eng
