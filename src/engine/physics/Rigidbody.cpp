/*
 * Enters a body in the physics world while it is enabled and numbers bodies as they are created.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

MUD_COMPONENT(Rigidbody) { t.Field("isKinematic", &Rigidbody::isKinematic); }

namespace {
uint64_t NextBodyOrder() {
    static uint64_t next = 0;
    return ++next;
}
} // namespace

Rigidbody::Rigidbody() : order_(NextBodyOrder()) {}

// A copy draws its own number: the world sorts bodies by it, and a shared one would leave their
// order to chance of insertion.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other), isKinematic(other.isKinematic), velocity(other.velocity), order_(NextBodyOrder()) {}

Vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(*this); }

void Rigidbody::OnDisable() { PhysicsWorld::Get().Remove(*this); }

} // namespace eng
