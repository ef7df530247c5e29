#pragma once
// The pairs of colliders in contact, kept from one physics step to the next, and the messages
// their changes raise. A step's messages are delivered in a stable order: by the creation order
// of the receiving collider, then of the other one. A message whose collider was switched off
// earlier in the same dispatch is dropped, unless the other side of the same contact has already
// heard it: a contact is one event, and both colliders hear it. A stay is queued only when a
// component of either side overrides OnTriggerStay as the step ends (one added while the step's
// messages are delivered hears stays from the next step on).
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Collider;
class GameObject;

class ContactList {
public:
    // Each step lists the pairs in contact now; normal points from b towards a (collisions only:
    // trigger messages carry none).
    void BeginStep() { now_.clear(); }
    void Add(Collider& a, Collider& b, bool trigger, const Vec3& normal);
    // Compares the step's pairs with the previous step's and queues the messages.
    void EndStep();
    void Dispatch();
    // A collider that goes off leaves its contacts without an exit.
    void Forget(const Collider& collider);

private:
    struct Pair {
        Collider* a; // the one created first
        Collider* b;
        uint64_t aOrder, bOrder; // kept here, so that comparing pairs reads no collider
        bool trigger;
        Vec3 normal;
    };
    enum class Kind : uint8_t { Enter, Stay, Exit };
    struct Message {
        Collider* self;
        Collider* other;
        ObjectId selfObject, otherObject;
        uint64_t selfOrder, otherOrder;
        uint32_t selfSwitchOffs, otherSwitchOffs;
        Kind kind;
        bool trigger;
        Vec3 normal; // towards self
        uint32_t contact; // the two messages of one contact share it
    };

    static bool Before(const Pair& x, const Pair& y);
    static bool HearsStay(const Collider& receiver);
    [[gnu::cold]] static bool LearnStayListeners(const Collider& receiver, const GameObject* carrier);
    void Queue(const Pair& pair, Kind kind);
    void QueueOne(Collider& self, Collider& other, const Pair& pair, Kind kind, const Vec3& normal, uint32_t contact);
    static void Deliver(const Message& message);

    std::vector<Pair> now_, before_;
    std::vector<Message> messages_;
    std::vector<bool> heard_; // per contact of the step: one side has heard it
    uint64_t forgotten_ = 0; // colliders switched off (or flipped) so far
};

} // namespace eng
