/*
 * Keeps the object tree and turns local placement into world placement. Position, rotation and
 * scale are stored relative to the parent; the world matrix is cached and rebuilt on the next read
 * after MarkMoved has flagged it. World setters convert into the parent's space and go through the
 * local ones, so each change flags the whole subtree. Reparenting also keeps the engine's root
 * list and the active state in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// Walks down one name at a time: "A/B" takes the first child named A, then looks for B below it.
// It doesn't go back to try a second A. An empty path gives this transform, and a missing part
// gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

// Only unlinks the two sides; the root list, the cached matrix and the active state are left to
// the caller, as SetParent does.
void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) return; // would make a loop
    // Only a move that keeps the world placement needs the old one.
    Vec3 worldPos, worldScale;
    Quat worldRot;
    // Read before the parent changes, because all three are computed through the parent chain.
    if (keepWorld) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    const bool wasRoot = parent_ == nullptr;
    Detach();
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    GameObject& self = *owner_;
    if (self.inScene_ && Engine::Exists()) {
        if (wasRoot && newParent) Engine::Get().RemoveRoot(self);
        // The early return for an unchanged parent means this object had a parent until now, so it
        // can't be in the root list twice.
        if (!newParent) Engine::Get().AddRoot(self);
    }
    if (keepWorld) {
        const Vec3 parentScale = newParent ? newParent->lossyScale() : Vec3(1);
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3. The fields are
        // written directly so that the single MarkMoved below covers all three.
        localScale_ = worldScale / parentScale;
        localRotation_ = newParent ? glm::inverse(newParent->rotation()) * worldRot : worldRot;
        localPosition_ = newParent ? newParent->InverseTransformPoint(worldPos) : worldPos;
    }
    MarkMoved();
    // A root has no parent to switch it off, so it counts as having an active one.
    if (self.inScene_) self.RefreshActive(newParent ? newParent->gameObject().activeInHierarchy() : true);
}

void Transform::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkMoved();
}

void Transform::SetLocalRotation(const Quat& q) {
    // Keeps the stored rotation at unit length, which the matrix conversion relies on to add no
    // scaling.
    localRotation_ = glm::normalize(q);
    MarkMoved();
}

void Transform::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkMoved();
}

const glm::mat4& Transform::localToWorld() const {
    if (worldDirty_ && !parent_ && localRotation_ == glm::identity<Quat>() && localScale_ == Vec3(1)) {
        // A root with no turn and no scaling, as a sliding animal is: the product below gives
        // exactly this (adding zero to the position makes a negative zero positive, as the
        // product's sums do), for a fraction of the work.
        world_ = glm::mat4(1.0f);
        world_[3] = Vec4(localPosition_ + 0.0f, 1.0f);
        // Clearing the flag here also skips the general product below.
        worldDirty_ = false;
    }
    if (worldDirty_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        // Reading the parent through localToWorld refreshes stale ancestors first. In the local
        // product scale applies first, then rotation, then translation.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }

Quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}

Vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const Vec3& p) {
    // Under an unturned, unscaled parent at x = 10, a world x of 12 is stored as 2.
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::LookAt(const Vec3& worldPoint) { SetRotation(LookRotation(worldPoint - position())); }

// Multiplying on the right turns the object about its own axes, not the parent's.
void Transform::Rotate(const Vec3& degrees) { SetLocalRotation(localRotation_ * QuatFromEuler(degrees)); }

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorld() * glm::vec4(p, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    return Vec3(glm::inverse(localToWorld()) * glm::vec4(p, 1.0f));
}

// Children are flagged even if already dirty, so version_ rises with every move of an ancestor
// too. The flag is set before the engine is told, so a world read made from there gets the new
// placement.
void Transform::MarkMoved() {
    worldDirty_ = true;
    ++version_;
    if (owner_->watchMoves_ && owner_->inScene_ && Engine::Exists()) Engine::Get().ObjectMoved(*owner_);
    for (Transform* c : children_) c->MarkMoved();
}

} // namespace eng
