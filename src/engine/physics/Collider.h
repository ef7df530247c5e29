#pragma once
// Base of the colliders. Switching the component on and off (or its object) is the collider's
// on/off switch: switched on while it overlaps something, it reports an enter at the next physics
// step; switched off, deactivated or destroyed, it sends no exit. Flipping isTrigger works the
// same way: the old contacts end silently and the new kind starts with an enter.
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Aabb.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool value);
    // The body this collider belongs to: the nearest one at or above it; null when it has none,
    // and while the collider is off.
    Rigidbody* attachedRigidbody() const { return body_; }
    // The world box the physics uses. A rotation by a multiple of 90 degrees swaps the extents;
    // any other rotation gives the box around the rotated shape, so it grows (by up to a factor
    // of the square root of 2 for a turn about one axis).
    virtual Aabb bounds() const = 0;

    template <class T>
    static void Reflect(TypeBuilder<T>& t) {
        t.Field("isTrigger", &Collider::isTrigger_);
    }

protected:
    Collider();
    Collider(const Collider& other);
    // Subclasses call this when their shape changes; the physics sees the new shape at once.
    void ShapeChanged();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactList;
    bool isTrigger_ = false;
    uint64_t order_;          // creation order: the stable id messages are sorted by
    uint32_t switchOffs_ = 0; // grows each time the collider goes off (or changes kind)
    int proxy_ = -1;          // place in the physics world while on
    Rigidbody* body_ = nullptr;
    // Whether a component that hears this collider's messages listens for trigger stays, as last
    // found, with the objects and component counts it was found on: objects only ever gain
    // components, so the same counts give the same answer.
    struct StayListeners {
        size_t ownComponents = 0;
        ObjectId carrier; // the body's object, when it is another one
        size_t carrierComponents = 0;
        bool known = false, listens = false;
    };
    mutable StayListeners stayListeners_;
};

} // namespace eng
