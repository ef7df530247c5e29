#pragma once
// Placement of an object: parent, ordered children, local position / rotation / scale, and the
// world placement derived from them (cached, recomputed when an ancestor moves).
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Transform* parent() const { return parent_; }
    // keepWorld: the object stays where it is in the world (the usual behaviour of re-parenting).
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // Room for children that will join in play (a rider a carrier takes up), so taking them in
    // allocates nothing.
    void ReserveChildren(int count) { children_.reserve(static_cast<size_t>(count)); }
    int GetSiblingIndex() const;
    Transform* Find(std::string_view path) const; // child path "A/B", any activity
    Transform* root();
    bool IsChildOf(const Transform& ancestor) const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }
    void SetLocalScale(const Vec3& s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerFromQuat(rotation()); }
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    void LookAt(const Vec3& worldPoint);
    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vec3& degrees); // about the object's own axes

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    const glm::mat4& localToWorld() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;

    // Grows whenever the world placement of this transform changes (own or an ancestor's move).
    uint64_t version() const { return version_; }

private:
    friend class GameObject;
    friend class Engine;
    void MarkMoved();
    void Detach();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable glm::mat4 world_{1.0f};
    mutable bool worldDirty_ = true;
    uint64_t version_ = 0;
};

} // namespace eng
