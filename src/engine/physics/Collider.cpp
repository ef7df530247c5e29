#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
uint64_t NextColliderOrder() {
    static uint64_t next = 0;
    return ++next;
}

PhysicsWorld& World() { return Engine::Get().System<PhysicsWorld>(); }
} // namespace

Collider::Collider() : order_(NextColliderOrder()) {}

Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), order_(NextColliderOrder()) {}

void Collider::SetTrigger(bool value) {
    if (value == isTrigger_) return;
    isTrigger_ = value;
    if (proxy_ >= 0) World().EndContacts(*this);
}

void Collider::ShapeChanged() {
    if (proxy_ >= 0) World().ShapeChanged(*this);
}

void Collider::OnEnable() { World().Add(*this); }

void Collider::OnDisable() { World().Remove(*this); }

} // namespace eng
