/*
 * Describes a box by local size and centre, from which the world bounds are derived; the setters
 * pass real changes on to the base class so the physics can follow.
 */
#pragma once
// A box collider: size and centre in the object's own space.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;

    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& size);
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center);
    Aabb bounds() const override;

    template <class T>
    static void Reflect(TypeBuilder<T>& t) {
        Collider::Reflect(t);
        // Registered by member pointer, so the setters are not involved.
        t.Field("size", &BoxCollider::size_).Field("center", &BoxCollider::center_);
    }

private:
    Vec3 size_{1, 1, 1};
    Vec3 center_{0, 0, 0};
};

} // namespace eng
