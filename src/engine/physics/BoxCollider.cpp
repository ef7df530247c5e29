#include "engine/physics/BoxCollider.h"

namespace eng {

MUD_COMPONENT(BoxCollider) { BoxCollider::Reflect(t); }

void BoxCollider::SetSize(const Vec3& size) {
    if (size == size_) return;
    size_ = size;
    ShapeChanged();
}

void BoxCollider::SetCenter(const Vec3& center) {
    if (center == center_) return;
    center_ = center;
    ShapeChanged();
}

Aabb BoxCollider::bounds() const {
    const glm::mat4& toWorld = transform().localToWorld();
    const Vec3 middle = Vec3(toWorld * Vec4(center_, 1.0f));
    // Each world axis gathers the reach of every rotated (and scaled) local half-axis; for turns
    // by multiples of 90 degrees this is exactly the swapped extents.
    const Vec3 half = glm::abs(size_) * 0.5f;
    const Vec3 reach = glm::abs(Vec3(toWorld[0])) * half.x + glm::abs(Vec3(toWorld[1])) * half.y +
                       glm::abs(Vec3(toWorld[2])) * half.z;
    return {middle - reach, middle + reach};
}

} // namespace eng
