/*
 * Moves bodies and finds contacts on boxes cached in proxies_, not on the transforms themselves. A
 * proxy sits in moving_ when its collider has a body and in the grid when it has none, and Place
 * and Unplace keep the two apart. Sync brings the cached boxes up to date from moved transforms,
 * so it runs before anything reads them; Commit does the same for a body the step has just moved.
 * Contacts are gathered from the final boxes, and their messages go out last.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
[[maybe_unused]] const bool physicsWorldRegistered = RegisterSubsystem(100, [] { return std::make_unique<PhysicsWorld>(); });

// Broad-phase lookups reach a little past the contact margin, so rounding never hides a touch.
constexpr float Reach = 2 * PhysicsWorld::ContactOffset;

bool IsDynamic(const Rigidbody* body) { return body && !body->isKinematic; }
bool AllFinite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Boxes overlap no deeper than on their shallowest axis, so a negative result is a gap.
float Least(const Vec3& v) { return std::min({v.x, v.y, v.z}); }
} // namespace

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().System<PhysicsWorld>(); }

template <class Visit>
void PhysicsWorld::ForEachStill(const Aabb& box, Visit&& visit) {
    // A box that spans several grid cells may be offered more than once; the stamp lets visit see
    // it once. A visitor must not start another stamped query, since that would overwrite the
    // marks of this one.
    const uint32_t stamp = ++stamp_;
    grid_.Query(box, [&](uint32_t index) {
        Proxy& proxy = proxies_[index];
        if (proxy.stamp == stamp) return;
        proxy.stamp = stamp;
        visit(index);
    });
}

template <class Visit>
void PhysicsWorld::ForEachNear(const Aabb& box, Visit&& visit) {
    ForEachStill(box, visit);
    // These come without any box test, so the visitor has to make its own.
    for (size_t i = 0; i < moving_.size(); ++i) visit(moving_[i]);
}

bool PhysicsWorld::Meet(const Collider& a, const Collider& b) const {
    // Reads layers_ directly, which works because adding a collider has already loaded the matrix.
    return layers_.Meets(a.gameObject().layer(), b.gameObject().layer());
}

LayerMatrix& PhysicsWorld::layers() {
    if (!layersLoaded_) {
        layers_ = LayerMatrix::Load(Assets::ContentDir() / "physics.json");
        // Set after the load, so a file that throws is read again at the next call. Once set,
        // changes made through Ignore are not overwritten by the file.
        layersLoaded_ = true;
    }
    return layers_;
}

// ---- colliders and bodies -------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    layers();
    Engine::Get().Watch(collider.gameObject());
    uint32_t index;
    if (freeProxies_.empty()) {
        index = static_cast<uint32_t>(proxies_.size());
        proxies_.emplace_back();
    } else {
        // Freed slots are reused, so an index is good only while its collider is registered.
        index = freeProxies_.back();
        freeProxies_.pop_back();
    }
    Proxy& proxy = proxies_[index];
    // Clears what the slot's last collider left. Stamp 0 is older than the first query's stamp, 1,
    // so the new proxy does not count as seen.
    proxy = Proxy{};
    proxy.collider = &collider;
    proxy.box = collider.bounds();
    proxy.version = collider.transform().version();
    collider.proxy_ = static_cast<int>(index);
    // Must precede Place, which chooses between moving_ and the grid by body_.
    collider.body_ = OwnerOf(collider);
    Place(index);
    Tracked& tracked = TrackedOf(collider.gameObject());
    proxy.nextOnObject = tracked.firstProxy;
    tracked.firstProxy = static_cast<int>(index);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider.proxy_ < 0) return;
    EndContacts(collider);
    const auto index = static_cast<uint32_t>(collider.proxy_);
    // Needs the proxy's box and place in moving_ as they were filed, so it runs before the slot is
    // given up.
    Unplace(index);
    // Follows the links themselves, so the first entry needs no special case. With the chain 5, 3,
    // 8, removing 3 stops at the link inside 5 and sets it to 8.
    int* link = &TrackedOf(collider.gameObject()).firstProxy;
    while (*link != collider.proxy_) link = &proxies_[static_cast<size_t>(*link)].nextOnObject;
    *link = proxies_[index].nextOnObject;
    proxies_[index].collider = nullptr;
    freeProxies_.push_back(index);
    collider.proxy_ = -1;
    collider.body_ = nullptr;
}

// The collider must be registered: proxy_ is used as an index here, and -1 is not one.
void PhysicsWorld::ShapeChanged(Collider& collider) { Refresh(static_cast<uint32_t>(collider.proxy_)); }

void PhysicsWorld::EndContacts(Collider& collider) {
    contacts_.Forget(collider);
    ++collider.switchOffs_;
}

void PhysicsWorld::Add(Rigidbody& body) {
    Engine::Get().Watch(body.gameObject());
    // Sorted by order_, so a body switched off and on again returns to its old place and the order
    // in which bodies move stays the same.
    auto at = std::lower_bound(bodies_.begin(), bodies_.end(), &body,
                               [](const Rigidbody* x, const Rigidbody* y) { return x->order_ < y->order_; });
    bodies_.insert(at, &body);
    TrackedOf(body.gameObject()).body = &body;
    // The pose a body is enabled with counts as already seen, so enabling alone does not cause a
    // push out of solids.
    body.seenLocalPosition_ = body.transform().localPosition();
    body.seenLocalRotation_ = body.transform().localRotation();
    body.movedByCode_ = false;
    RefreshColliders(body.gameObject());
}

void PhysicsWorld::Remove(Rigidbody& body) {
    std::erase(bodies_, &body);
    if (Tracked& tracked = TrackedOf(body.gameObject()); tracked.body == &body) tracked.body = nullptr;
    // The body must no longer report itself active and enabled by now, or OwnerOf would give its
    // colliders straight back to it.
    RefreshColliders(body.gameObject());
}

// Walks the tree in place: bodies come and go in play (a shot switched on), so this collects nothing.
void PhysicsWorld::RefreshColliders(GameObject& root) {
    for (const auto& component : root.components())
        if (auto* collider = dynamic_cast<Collider*>(component.get()); collider && collider->proxy_ >= 0)
            Refresh(static_cast<uint32_t>(collider->proxy_));
    // Goes below nested bodies too; OwnerOf still finds the nearer body for the colliders there.
    for (Transform* child : root.transform().children()) RefreshColliders(child->gameObject());
}

// The nearest enabled body wins, starting at the collider's own object. A disabled one is passed
// over in favour of one further up; null means the collider is static.
Rigidbody* PhysicsWorld::OwnerOf(const Collider& collider) const {
    for (const Transform* at = &collider.transform(); at; at = at->parent())
        for (const auto& component : at->gameObject().components())
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->isActiveAndEnabled())
                return body;
    return nullptr;
}

void PhysicsWorld::Place(uint32_t index) {
    Proxy& proxy = proxies_[index];
    if (proxy.collider->body_) {
        proxy.moving = static_cast<int>(moving_.size());
        moving_.push_back(index);
    } else {
        proxy.moving = -1;
        grid_.Insert(index, proxy.box);
    }
}

void PhysicsWorld::Unplace(uint32_t index) {
    Proxy& proxy = proxies_[index];
    // The box must still be the one given to Insert, which is why Refresh unplaces before it takes
    // new bounds.
    if (proxy.moving < 0) return grid_.Remove(index, proxy.box);
    // Fills the hole with the last entry: taking 4 out of [4, 7, 9] leaves [9, 7], and 9 now has
    // place 0. This changes the order of moving_, so results that depend on order compare order_
    // instead. If the proxy is itself the last, the final -1 still stands.
    const uint32_t last = moving_.back();
    moving_[static_cast<size_t>(proxy.moving)] = last;
    proxies_[last].moving = proxy.moving;
    moving_.pop_back();
    proxy.moving = -1;
}

// Takes the collider's box and body afresh from its transform and hierarchy.
void PhysicsWorld::Refresh(uint32_t index) {
    Collider& collider = *proxies_[index].collider;
    Rigidbody* owner = OwnerOf(collider);
    // A collider of no body is filed in the grid by its box, so it is filed again.
    const bool refile = owner != collider.body_ || !owner;
    // A collider that stays with the same body keeps its place in moving_ and just gets a new box.
    if (refile) Unplace(index);
    collider.body_ = owner;
    proxies_[index].box = collider.bounds();
    proxies_[index].version = collider.transform().version();
    if (refile) Place(index);
}

// Catches up with the transforms moved since the last look: teleports, carried bodies, static
// colliders that code or an animation moved, and re-parenting.
void PhysicsWorld::Sync() {
    Engine& engine = Engine::Get();
    for (GameObject* object : engine.movedObjects()) {
        const ObjectId id = object->id();
        // Skips objects without physics, and those whose slot still holds the record of an earlier
        // object.
        if (id.index >= tracked_.size() || tracked_[id.index].id != id) continue;
        const Tracked& tracked = tracked_[id.index];
        const uint64_t version = object->transform().version();
        // Proxies that Commit has just renewed carry the current version and are skipped.
        for (int index = tracked.firstProxy; index >= 0; index = proxies_[static_cast<size_t>(index)].nextOnObject)
            if (proxies_[static_cast<size_t>(index)].version != version) Refresh(static_cast<uint32_t>(index));
        if (tracked.body) NoteMove(*tracked.body);
    }
    engine.ClearMoved();
}

PhysicsWorld::Tracked& PhysicsWorld::TrackedOf(const GameObject& object) {
    const ObjectId id = object.id();
    if (id.index >= tracked_.size()) tracked_.resize(id.index + 1);
    Tracked& tracked = tracked_[id.index];
    // A slot taken over by a new object starts with an empty record. The reference returned lasts
    // until a later call grows tracked_, so do not hold it across one.
    if (tracked.id != id) tracked = Tracked{id};
    return tracked;
}

// A change of the body's own local pose is a move by code; a move of an ancestor only carries it.
void PhysicsWorld::NoteMove(Rigidbody& body) {
    const Transform& t = body.transform();
    // Commit stores the position it sets, so the step's own moves compare equal here and are not
    // taken for moves by code.
    if (t.localPosition() == body.seenLocalPosition_ && t.localRotation() == body.seenLocalRotation_) return;
    body.movedByCode_ = true;
    body.seenLocalPosition_ = t.localPosition();
    body.seenLocalRotation_ = t.localRotation();
}

// ---- the step -------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    // Comes before Sync so that a target counts as a move by code, and a dynamic body it puts
    // inside a solid is pushed out in this same step.
    ApplyTargets();
    Sync();
    MoveBodies(dt);
    // Commit renews the boxes of the moved body's own colliders only; those of bodies nested below
    // it are caught up here, before contacts are sought.
    Sync();
    FindContacts();
    // Comes last because messages run game code, which may add or remove colliders and bodies and
    // so change the lists the earlier stages loop over.
    contacts_.Dispatch();
}

void PhysicsWorld::ApplyTargets() {
    for (Rigidbody* body : bodies_)
        if (body->target_) {
            body->transform().SetPosition(*body->target_);
            body->target_.reset();
        }
}

void PhysicsWorld::MoveBodies(float dt) {
    for (Rigidbody* body : bodies_) {
        const bool pushOut = body->movedByCode_;
        // Cleared for kinematic bodies too, so an old move does not push the body out once it
        // turns dynamic.
        body->movedByCode_ = false;
        if (body->isKinematic) continue;
        GatherSolids(*body);
        Vec3 delta(0);
        // Also shifts shapes_, so the sweep below starts from the pushed-out place.
        if (pushOut) delta += PushOut(*body);
        const Vec3 motion = body->velocity * dt;
        // A velocity that is infinite or not a number yields no motion, which keeps such values
        // out of the transform.
        if (AllFinite(motion) && motion != Vec3(0)) delta += Sweep(*body, motion);
        if (delta != Vec3(0)) Commit(*body, delta);
    }
}

// Copies the boxes, so pushes and sweeps can be tried out while the proxies stay as they are until
// Commit. Triggers are left out: a body that has nothing else moves by its full motion.
void PhysicsWorld::GatherSolids(const Rigidbody& body) {
    shapes_.clear();
    for (uint32_t index : moving_) {
        const Collider& collider = *proxies_[index].collider;
        if (collider.body_ == &body && !collider.isTrigger_) shapes_.push_back({index, proxies_[index].box});
    }
}

void PhysicsWorld::ShiftShapes(const Vec3& delta) {
    for (Shape& shape : shapes_) shape.box = shape.box.Moved(delta);
}

// Moves a body that code put inside static or kinematic solids back out, along the axis of the
// shallowest overlap, until it only touches them.
Vec3 PhysicsWorld::PushOut(const Rigidbody& body) {
    // Leaving one solid can lead into another, so the search repeats. The limit ends it when
    // solids on both sides push the body to and fro, and some overlap may then remain.
    constexpr int Rounds = 4;
    Vec3 total(0);
    for (int round = 0; round < Rounds; ++round) {
        bool pushed = false;
        for (Shape& shape : shapes_) {
            const Collider& mine = *proxies_[shape.proxy].collider;
            ForEachNear(shape.box.Expanded(Reach), [&](uint32_t index) {
                const Proxy& other = proxies_[index];
                const Collider& theirs = *other.collider;
                if (theirs.isTrigger_ || IsDynamic(theirs.body_) || theirs.body_ == &body || !Meet(mine, theirs)) return;
                // Measured from the shape as it stands now, since a push earlier in this query may
                // already have freed it. The query's own area does not follow the push; the next
                // round looks around the new place.
                const Vec3 depth = shape.box.Overlap(other.box);
                if (Least(depth) <= ContactOffset) return;
                const int axis = shape.box.SeparatingAxis(other.box);
                Vec3 push(0);
                // With the body's bottom at 0.8, a floor's top at 1.0 and the body's centre the
                // higher, a depth of 0.2 gives a push of +0.2, and the faces meet.
                push[axis] = shape.box.center()[axis] >= other.box.center()[axis] ? depth[axis] : -depth[axis];
                ShiftShapes(push);
                total += push;
                pushed = true;
            });
        }
        if (!pushed) break;
    }
    return total;
}

// Moves a body by motion, stopping flush at the first solid in the way. The part of the motion
// (and of the velocity) that points into that solid is dropped and the rest slides on.
Vec3 PhysicsWorld::Sweep(Rigidbody& body, Vec3 motion) {
    Vec3 total(0);
    // Each hit ends the motion along its axis, so there is one pass for each of the three axes.
    for (int pass = 0; pass < 3 && motion != Vec3(0); ++pass) {
        std::optional<Aabb::Hit> first;
        uint64_t firstOrder = 0;
        float landing = 0; // travel along the hit axis that brings the faces together
        for (const Shape& shape : shapes_) {
            const Collider& mine = *proxies_[shape.proxy].collider;
            const Aabb reach = shape.box.Union(shape.box.Moved(motion)).Expanded(Reach);
            ForEachNear(reach, [&](uint32_t index) {
                const Proxy& other = proxies_[index];
                const Collider& theirs = *other.collider;
                if (theirs.isTrigger_ || theirs.body_ == &body) return;
                // Most solids near the path are not in its way; their layers are looked up only
                // for those that are.
                const auto hit = shape.box.Sweep(motion, other.box, ContactOffset);
                if (!hit || !Meet(mine, theirs)) return;
                // On equal times the collider created first wins, so the outcome does not depend
                // on the order in which the grid or moving_ offers them.
                if (first && (hit->t > first->t || (hit->t == first->t && theirs.order_ > firstOrder))) return;
                first = hit;
                firstOrder = theirs.order_;
                const int k = hit->axis;
                // Moving up the axis with the front face at 2 towards a solid that begins at 5
                // gives a landing of 3.
                landing = hit->sign < 0 ? other.box.min[k] - shape.box.max[k] : other.box.max[k] - shape.box.min[k];
            });
        }
        if (!first) {
            ShiftShapes(motion);
            return total + motion;
        }
        const int k = first->axis;
        // Motion (4, 0, 2) stopped on x at t = 0.75 with a landing of 3 makes the step (3, 0,
        // 1.5). The rest is (1, 0, 0.5), and with x dropped the body slides on by (0, 0, 0.5).
        Vec3 step = motion * first->t;
        // Uses the exact distance between the faces in place of the scaled motion. The clamp stops
        // a body already slightly inside from being moved backwards: a landing of -0.0005 on
        // upward motion becomes 0.
        step[k] = motion[k] > 0 ? std::clamp(landing, 0.0f, motion[k]) : std::clamp(landing, motion[k], 0.0f);
        ShiftShapes(step);
        total += step;
        motion -= step;
        motion[k] = 0;
        // Velocity that already points away from the face is kept.
        if (body.velocity[k] * first->sign < 0) body.velocity[k] = 0;
    }
    return total;
}

void PhysicsWorld::Commit(Rigidbody& body, const Vec3& delta) {
    Transform& t = body.transform();
    t.SetPosition(t.position() + delta);
    body.seenLocalPosition_ = t.localPosition();
    for (uint32_t index : moving_) {
        Proxy& proxy = proxies_[index];
        if (proxy.collider->body_ != &body) continue;
        // Colliders of a body are not in the grid, so the box can be replaced without refiling.
        proxy.box = proxy.collider->bounds();
        proxy.version = proxy.collider->transform().version();
    }
}

// ---- contacts -------------------------------------------------------------------------------

void PhysicsWorld::FindContacts() {
    contacts_.BeginStep();
    for (size_t i = 0; i < moving_.size(); ++i) {
        const uint32_t a = moving_[i];
        ForEachStill(proxies_[a].box.Expanded(Reach), [&](uint32_t b) { Consider(a, b); });
        // Starting at i + 1 offers each moving pair once. Two colliders without bodies are not
        // compared at all, as they could raise no message.
        for (size_t j = i + 1; j < moving_.size(); ++j) Consider(a, moving_[j]);
    }
    contacts_.EndStep();
}

void PhysicsWorld::Consider(uint32_t a, uint32_t b) {
    const Proxy& pa = proxies_[a];
    const Proxy& pb = proxies_[b];
    // Most pairs the broad phase offers are only near each other: the boxes part them before the
    // colliders are looked at. No contact of either kind survives a gap wider than the margin.
    const float depth = Least(pa.box.Overlap(pb.box));
    // With a margin of 0.001, a gap of 0.0005 goes on and one of 0.002 ends here.
    if (depth < -ContactOffset) return;
    Collider& ca = *pa.collider;
    Collider& cb = *pb.collider;
    // The null test matters: without a body there is no shared owner to compare.
    if ((ca.body_ && ca.body_ == cb.body_) || !Meet(ca, cb)) return;
    const bool trigger = ca.isTrigger_ || cb.isTrigger_;
    const bool messages = trigger ? ca.body_ || cb.body_ : IsDynamic(ca.body_) || IsDynamic(cb.body_);
    if (!messages || (trigger && depth <= ContactOffset)) return;
    // Trigger messages carry no normal.
    contacts_.Add(ca, cb, trigger, trigger ? Vec3(0) : pa.box.NormalFrom(pb.box));
}

// ---- line tests -----------------------------------------------------------------------------

bool PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask,
                           RaycastHit* hit) {
    const float length = glm::length(direction);
    // Written as a negation so that a maxDistance that is not a number is refused as well.
    if (!AllFinite(origin) || !AllFinite(direction) || length == 0 || !(maxDistance >= 0)) return false;
    // Code may have moved transforms since the last step, and the test reads the cached boxes.
    Sync();
    const Vec3 unit = direction / length;
    const Proxy* nearest = nullptr;
    float nearestDistance = maxDistance;
    Vec3 nearestNormal(0);
    const uint32_t stamp = ++stamp_;
    auto test = [&](uint32_t index) {
        Proxy& proxy = proxies_[index];
        if (proxy.stamp == stamp) return nearestDistance;
        proxy.stamp = stamp;
        const Collider& collider = *proxy.collider;
        if (collider.isTrigger_ || !mask.Contains(collider.gameObject().layer()) || proxy.box.Contains(origin))
            return nearestDistance;
        Vec3 normal;
        const auto distance = proxy.box.Raycast(origin, unit, maxDistance, &normal);
        // Until something is hit, nearestDistance equals maxDistance, so the test for no nearest
        // yet is what admits a hit at exactly that distance. It also keeps the tie-break from
        // reading a null pointer.
        const bool nearer = distance && (!nearest || *distance < nearestDistance ||
                                         (*distance == nearestDistance && collider.order_ < nearest->collider->order_));
        if (nearer) {
            nearest = &proxy;
            nearestDistance = *distance;
            nearestNormal = normal;
        }
        return nearestDistance;
    };
    grid_.Walk(origin, unit, maxDistance, test);
    for (size_t i = 0; i < moving_.size(); ++i) test(moving_[i]);
    if (!nearest) return false;
    if (hit) *hit = {nearest->collider, &nearest->collider->gameObject(), origin + unit * nearestDistance,
                     nearestNormal, nearestDistance};
    return true;
}

} // namespace eng
