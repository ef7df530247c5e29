/*
 * Each hook here writes its journal entry first and then runs the test's function, if one is set,
 * so whatever that function sets off is written after the hook that caused it.
 */
#include "engine/core/LifecycleProbe.h"

#include "engine/core/TypeRegistry.h"

namespace test {

MUD_COMPONENT(LifecycleProbe) { t.Field("label", &LifecycleProbe::label); }

std::vector<std::string> LifecycleProbe::Only(std::initializer_list<std::string_view> hooks) {
    std::vector<std::string> kept;
    for (const std::string& entry : journal) {
        // The hook is what follows the last dot, so a label may hold dots itself: "a.b.Start"
        // gives "Start".
        const std::string_view hook = std::string_view(entry).substr(entry.rfind('.') + 1);
        for (std::string_view wanted : hooks)
            if (hook == wanted) kept.push_back(entry);
    }
    // Entries are copied and the journal stays as it was; a test must empty it itself.
    return kept;
}

void LifecycleProbe::Awake() {
    Note("Awake");
    if (onAwake) onAwake(*this);
}

void LifecycleProbe::Start() {
    Note("Start");
    if (onStart) onStart(*this);
}

void LifecycleProbe::Update() {
    Note("Update");
    if (onUpdate) onUpdate(*this);
}

void LifecycleProbe::OnDisable() {
    Note("OnDisable");
    if (onDisable) onDisable(*this);
}

void LifecycleProbe::FixedUpdate() {
    Note("FixedUpdate");
    if (onFixedUpdate) onFixedUpdate(*this);
}

void LifecycleProbe::OnDestroy() {
    Note("OnDestroy");
    if (onDestroy) onDestroy(*this);
}

} // namespace test
