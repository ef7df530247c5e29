/*
 * Passes line tests and layer settings on to the running engine's PhysicsWorld and holds no state
 * itself.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace eng {

bool Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask mask, RaycastHit* hit) {
    // Raycast normalises the direction, so the plain difference will do; equal end points give a
    // zero length and no hit.
    return PhysicsWorld::Get().Raycast(from, to - from, glm::length(to - from), mask, hit);
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                      RaycastHit* hit) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, mask, hit);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().layers().Ignore(a, b, ignore); }

bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().layers().Ignored(a, b); }

} // namespace eng
