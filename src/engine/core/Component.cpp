/*
 * Holds the parts of a component that need the engine or the type registry: its making order,
 * switching it on and off, and starting sequences.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

uint64_t Component::NextMade() {
    static uint64_t made = 0;
    return ++made;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Under an inactive object only the flag changes; the hooks follow when the object becomes
    // active.
    if (!owner_->activeInHierarchy()) return;
    if (value)
        Engine::Get().Activated(*this);
    else
        Engine::Get().Deactivated(*this);
}

void Component::StartCoroutine(Seq sequence) { Engine::Get().StartSequence(*this, std::move(sequence)); }

bool Component::Overrides(unsigned hook) const { return !type_ || (type_->hooks & hook) != 0; }

} // namespace eng
