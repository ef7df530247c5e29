#pragma once
// A physics body. Colliders at or below its object belong to it (down to the next body).
// Kinematic bodies go where code puts them. Dynamic bodies move by velocity, swept so that they
// never pass through a solid and stop flush against it; moved by position instead (MovePosition
// or setting the transform), they are pushed back out of static and kinematic solids. There is
// no gravity, drag, friction or turning: a velocity lasts until code or a solid in the way
// changes it. A body whose parent moves is carried: it takes its pose from the hierarchy.
// Switched off, a body leaves its colliders to the next body above it, or to none.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class PhysicsWorld;

class Rigidbody final : public Component {
public:
    Rigidbody();
    Rigidbody(const Rigidbody& other);

    bool isKinematic = false;
    Vec3 velocity{0, 0, 0}; // units per second

    Vec3 position() const;
    // Puts the body at target at the next physics step.
    void MovePosition(const Vec3& target) { target_ = target; }

private:
    friend class PhysicsWorld;
    void OnEnable() override;
    void OnDisable() override;

    uint64_t order_; // creation order: bodies move in this order
    std::optional<Vec3> target_;
    // The local pose the physics last saw: a change of it (rather than of an ancestor) means
    // code moved the body itself.
    Vec3 seenLocalPosition_{0, 0, 0};
    Quat seenLocalRotation_{1, 0, 0, 0};
    bool movedByCode_ = false;
};

} // namespace eng
