/*
 * Turns the touching pairs of each physics step into enter, stay and exit messages. Add collects
 * pairs in now_, EndStep compares them with the previous step's pairs in before_ and queues
 * messages, and Dispatch delivers them, allowing for handlers that switch off or destroy
 * colliders. The comparison walks two lists sorted by creation order, so both need the same
 * ordering and no duplicates.
 */
#include "engine/physics/ContactList.h"

#include <algorithm>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

namespace {
// Both objects hear a message: the collider's own, and its body's when that is another object.
// Every component does, switched on or not; handlers may add components meanwhile.
template <class Call>
void Send(Collider& receiver, Call call) {
    auto callAll = [&call](GameObject& object) {
        // The size is read again each turn, so a component added by a handler hears this message
        // too, and indexing survives a reallocation of the list.
        for (size_t i = 0; i < object.components().size(); ++i) call(*object.components()[i]);
    };
    GameObject& own = receiver.gameObject();
    callAll(own);
    // The body is looked up after the own object has heard the message; if a handler there
    // switched the collider off, it is null and the body's object is skipped.
    if (Rigidbody* body = receiver.attachedRigidbody(); body && &body->gameObject() != &own)
        callAll(body->gameObject());
}
} // namespace

// A pair sits in a trigger step after step; its stays are queued only when some component that
// would hear them listens for them. The answer is kept on the collider until either object gains
// a component or the collider changes body, so the components are looked through rarely.
bool ContactList::HearsStay(const Collider& receiver) {
    const GameObject& own = receiver.gameObject();
    const Rigidbody* body = receiver.attachedRigidbody();
    const GameObject* carrier = body && &body->gameObject() != &own ? &body->gameObject() : nullptr;
    const Collider::StayListeners& seen = receiver.stayListeners_;
    const bool same = seen.known && seen.ownComponents == own.components().size() &&
                      seen.carrier == (carrier ? carrier->id() : ObjectId{}) &&
                      seen.carrierComponents == (carrier ? carrier->components().size() : 0);
    return same ? seen.listens : LearnStayListeners(receiver, carrier);
}

bool ContactList::LearnStayListeners(const Collider& receiver, const GameObject* carrier) {
    auto listens = [](const GameObject& object) {
        for (const auto& component : object.components())
            if (component->Overrides(HookTriggerStay)) return true;
        return false;
    };
    const GameObject& own = receiver.gameObject();
    // This replaces the whole record at once, so the answer and the counts it rests on cannot
    // drift apart. Without a carrier, an empty id and a count of 0 stand in, as HearsStay expects.
    receiver.stayListeners_ = {own.components().size(), carrier ? carrier->id() : ObjectId{},
                               carrier ? carrier->components().size() : 0, true,
                               listens(own) || (carrier && listens(*carrier))};
    return receiver.stayListeners_.listens;
}

bool ContactList::Before(const Pair& x, const Pair& y) {
    return std::tie(x.aOrder, x.bOrder) < std::tie(y.aOrder, y.bOrder);
}

void ContactList::Add(Collider& a, Collider& b, bool trigger, const Vec3& normal) {
    // The older collider goes first, so two colliders give the same key whichever way round they
    // were found. The normal points from b towards a and turns with the swap: orders 9 and 4 with
    // normal +y are stored as 4 and 9 with -y.
    if (a.order_ < b.order_)
        now_.push_back({&a, &b, a.order_, b.order_, trigger, normal});
    else
        now_.push_back({&b, &a, b.order_, a.order_, trigger, -normal});
}

void ContactList::EndStep() {
    messages_.clear();
    heard_.clear();
    // Steps mostly find their pairs in order already; the keys are unique, so skipping the sort
    // then changes nothing.
    if (!std::is_sorted(now_.begin(), now_.end(), Before)) std::sort(now_.begin(), now_.end(), Before);
    // Walks both lists together. With before_ holding (1,2), (3,4) and now_ holding (1,2), (2,5),
    // the pair (1,2) is in both and may stay, (2,5) enters and (3,4) exits.
    size_t i = 0, j = 0;
    while (i < now_.size() || j < before_.size()) {
        if (j == before_.size() || (i < now_.size() && Before(now_[i], before_[j]))) {
            Queue(now_[i++], Kind::Enter);
        } else if (i == now_.size() || Before(before_[j], now_[i])) {
            // The exit is built from the old pair, so it carries the trigger kind and normal of
            // the last step in which the two touched.
            Queue(before_[j++], Kind::Exit);
        } else {
            // Solid contacts get no stay messages. For a trigger, one listening side is enough to
            // queue the message for both.
            if (now_[i].trigger && (HearsStay(*now_[i].a) || HearsStay(*now_[i].b))) Queue(now_[i], Kind::Stay);
            ++i, ++j;
        }
    }
    std::swap(now_, before_);
    // Groups messages by receiver: pairs (1,2) and (1,3) are queued as 1-2, 2-1, 1-3, 3-1 and
    // delivered as 1-2, 1-3, 2-1, 3-1.
    const auto byReceiver = [](const Message& x, const Message& y) {
        return std::tie(x.selfOrder, x.otherOrder) < std::tie(y.selfOrder, y.otherOrder);
    };
    if (!std::is_sorted(messages_.begin(), messages_.end(), byReceiver))
        std::sort(messages_.begin(), messages_.end(), byReceiver);
}

void ContactList::Queue(const Pair& pair, Kind kind) {
    // Both messages of a pair share one index into heard_, which lets Dispatch see whether the
    // other side has already been told.
    const auto contact = static_cast<uint32_t>(heard_.size());
    heard_.push_back(false);
    QueueOne(*pair.a, *pair.b, pair, kind, pair.normal, contact);
    QueueOne(*pair.b, *pair.a, pair, kind, -pair.normal, contact);
}

void ContactList::QueueOne(Collider& self, Collider& other, const Pair& pair, Kind kind, const Vec3& normal,
                           uint32_t contact) {
    // The object ids and switch-off counts are noted now, so that Dispatch can tell whether either
    // side has changed since.
    messages_.push_back({&self, &other, self.gameObject().id(), other.gameObject().id(), self.order_, other.order_,
                         self.switchOffs_, other.switchOffs_, kind, pair.trigger, normal, contact});
}

void ContactList::Dispatch() {
    // Forget raises the counter, so an unchanged value lets the loop skip the checks on each
    // message. Once it differs, both objects must be found alive before the collider pointers are
    // followed.
    const uint64_t forgottenBefore = forgotten_;
    for (size_t i = 0; i < messages_.size(); ++i) {
        const Message& message = messages_[i];
        // Until a handler switches a collider off, every queued collider is alive and on.
        const bool intact = forgotten_ == forgottenBefore ||
                            (message.selfObject.Alive() && message.otherObject.Alive() &&
                             message.self->switchOffs_ == message.selfSwitchOffs &&
                             message.other->switchOffs_ == message.otherSwitchOffs);
        // Once one side has heard of a contact, the other hears too, even if a collider was
        // switched off in between: when the first receiver of an enter disables the other
        // collider, that one still gets its enter. Both objects must still be alive.
        const bool halfHeard = !intact && heard_[message.contact] && message.selfObject.Alive() &&
                               message.otherObject.Alive();
        if (!intact && !halfHeard) continue;
        heard_[message.contact] = true;
        Deliver(message);
    }
    messages_.clear();
    heard_.clear();
}

void ContactList::Deliver(const Message& message) {
    Collider* self = message.self;
    Collider* other = message.other;
    if (message.trigger) {
        void (Component::*hook)(Collider&) = message.kind == Kind::Enter  ? &Component::OnTriggerEnter
                                             : message.kind == Kind::Stay ? &Component::OnTriggerStay
                                                                          : &Component::OnTriggerExit;
        Send(*self, [&](Component& c) { (c.*hook)(*other); });
        return;
    }
    // Read at delivery, not when queued: if the other collider has gone off meanwhile, the body is
    // null and its own object is named instead.
    Rigidbody* body = other->attachedRigidbody();
    const Collision collision{body ? &body->gameObject() : &other->gameObject(), other, body, message.normal};
    // Two kinds suffice here, because EndStep queues stays for trigger pairs alone.
    void (Component::*hook)(const Collision&) =
        message.kind == Kind::Enter ? &Component::OnCollisionEnter : &Component::OnCollisionExit;
    Send(*self, [&](Component& c) { (c.*hook)(collision); });
}

void ContactList::Forget(const Collider& collider) {
    // Makes a Dispatch in progress start checking its remaining messages.
    ++forgotten_;
    // Dropping the pairs means the next EndStep finds no exit to send for this collider and keeps
    // no pointer to it from before_. Erasing preserves the order of the rest, which the comparison
    // relies on.
    std::erase_if(before_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

} // namespace eng
