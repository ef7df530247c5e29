/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and changes in
 * between are passed on only while proxy_ is not negative.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
uint64_t NextColliderOrder() {
    static uint64_t next = 0;
    return ++next;
}

} // namespace

Collider::Collider() : order_(NextColliderOrder()) {}

// A copy gets its own order and starts outside the world, without a proxy or body.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), order_(NextColliderOrder()) {}

void Collider::SetTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    if (proxy_ >= 0) PhysicsWorld::Get().EndContacts(*this);
}

void Collider::ShapeChanged() {
    if (proxy_ >= 0) PhysicsWorld::Get().ShapeChanged(*this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*this); }

} // namespace eng
