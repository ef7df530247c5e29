#pragma once
// The physics of one engine: box colliders, bodies, contacts, triggers and line tests.
//
// Each physics step: bodies given a MovePosition go there; transforms moved since the last look
// are taken over (teleports, carried bodies, moved static colliders); dynamic bodies moved by code
// are pushed out of static and kinematic solids, then every dynamic body moves by its velocity,
// swept against all solids; the contacts are compared with the previous step's and the messages
// delivered. Colliders of no body sit in a grid and cost nothing while they stay put.
//
// Contacts: solids touch within ContactOffset (the sweep ends at the touch); a trigger needs an
// overlap deeper than ContactOffset. Collision enter/exit need two solids, at least one on a
// dynamic body; trigger enter/stay/exit need a trigger and at least one body; colliders of one
// body never meet, nor do layers the layer matrix keeps apart. A trigger pair hears an enter at
// the first step of overlap and a stay at each step after it.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Subsystem.h"
#include "engine/physics/Aabb.h"
#include "engine/physics/ContactList.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SpatialGrid.h"

namespace eng {

class Collider;
class Rigidbody;

class PhysicsWorld final : public Subsystem {
public:
    // The running engine's world.
    static PhysicsWorld& Get();
    static constexpr float ContactOffset = 1e-3f;

    void FixedStep(float dt) override;

    // The nearest solid collider on the layers of mask along the ray; colliders whose box holds
    // the origin are skipped. The direction need not be of unit length.
    bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, LayerMask mask, RaycastHit* hit);
    // The content's layer matrix (physics.json), read the first time it is needed.
    LayerMatrix& layers();

    // For the components.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void ShapeChanged(Collider& collider);
    // Its contacts end without exits, and its queued messages are dropped.
    void EndContacts(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

private:
    struct Proxy {
        Collider* collider = nullptr;
        Aabb box;             // as filed in the grid
        uint64_t version = 0; // of the transform the box was taken from
        uint32_t stamp = 0;   // the last query that saw it
        int moving = -1;      // place in moving_; -1 when it belongs to no body and sits in the grid
        int nextOnObject = -1; // the next collider of the same object
    };
    // What the physics holds of one object, found by its slot without looking at its components.
    struct Tracked {
        ObjectId id;
        int firstProxy = -1;
        Rigidbody* body = nullptr;
    };
    struct Shape {
        uint32_t proxy;
        Aabb box;
    };

    Tracked& TrackedOf(const GameObject& object);
    void Sync();
    void Refresh(uint32_t proxy);
    void RefreshColliders(GameObject& root);
    void NoteMove(Rigidbody& body);
    void Place(uint32_t proxy);
    void Unplace(uint32_t proxy);
    Rigidbody* OwnerOf(const Collider& collider) const;

    void ApplyTargets();
    void MoveBodies(float dt);
    void GatherSolids(const Rigidbody& body);
    Vec3 PushOut(const Rigidbody& body);
    Vec3 Sweep(Rigidbody& body, Vec3 motion);
    void ShiftShapes(const Vec3& delta);
    void Commit(Rigidbody& body, const Vec3& delta);
    void FindContacts();
    void Consider(uint32_t a, uint32_t b);

    bool Meet(const Collider& a, const Collider& b) const;
    // Colliders whose boxes may reach into box: those of no body, each once, or all of them.
    template <class Visit>
    void ForEachStill(const Aabb& box, Visit&& visit);
    template <class Visit>
    void ForEachNear(const Aabb& box, Visit&& visit);

    std::vector<Tracked> tracked_; // by object slot
    std::vector<Proxy> proxies_;
    std::vector<uint32_t> freeProxies_;
    std::vector<uint32_t> moving_; // proxies of colliders that belong to a body
    SpatialGrid grid_;             // proxies of the others
    std::vector<Rigidbody*> bodies_; // in creation order
    std::vector<Shape> shapes_;      // the solids of the body being moved
    ContactList contacts_;
    LayerMatrix layers_;
    bool layersLoaded_ = false;
    uint32_t stamp_ = 0;
};

} // namespace eng
