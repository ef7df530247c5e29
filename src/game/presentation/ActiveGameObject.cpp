/*
 * Sets two referenced objects active or inactive on request. Each operation touches its own object
 * alone, so a swap needs both called, and a handle that resolves to nothing is skipped.
 */
#include "game/presentation/ActiveGameObject.h"

#include "engine/core/TypeRegistry.h"

namespace presentation {

MUD_COMPONENT(ActiveGameObject) {
    t.Field("active", &ActiveGameObject::active)
        .Field("enabled", &ActiveGameObject::enabled)
        .Op("ActiveGO", &ActiveGameObject::ActiveGO)
        .Op("EnabledGO", &ActiveGameObject::EnabledGO);
}

void ActiveGameObject::ActiveGO() {
    if (eng::GameObject* object = active.Get()) object->SetActive(true);
}

void ActiveGameObject::EnabledGO() {
    if (eng::GameObject* object = enabled.Get()) object->SetActive(false);
}

} // namespace presentation
