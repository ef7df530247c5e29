/*
 * Hides its own object or saves through the loaded game data, as two independent operations.
 * Saving does nothing when no game data object exists, and hiding does not save.
 */
#include "game/presentation/DesabledLoad.h"

#include "game/data/JsonLoad.h"
#include "engine/core/TypeRegistry.h"

namespace presentation {

MUD_COMPONENT(DesabledLoad) {
    t.Op("DesabledLoadGameObject", &DesabledLoad::DesabledLoadGameObject)
        .Op("SaveGame", &DesabledLoad::SaveGame)
        .Op("ResetAds", &DesabledLoad::ResetAds);
}

void DesabledLoad::DesabledLoadGameObject() { gameObject().SetActive(false); }

void DesabledLoad::SaveGame() {
    if (data::JsonLoad* load = data::JsonLoad::instance.Get()) load->SaveDados();
}

void DesabledLoad::ResetAds() {}

} // namespace presentation
