/*
 * At start, sets the linked object active in hard mode and inactive otherwise, whatever the scene
 * had.
 */
#include "game/hazards/HardLook.h"

#include "engine/core/TypeRegistry.h"
#include "game/hazards/Difficulty.h"

namespace hazards {

MUD_COMPONENT(HardLook) { t.Field("hardLook", &HardLook::hardLook); }

void HardLook::Start() {
    if (eng::GameObject* look = hardLook.Get()) look->SetActive(HardDifficulty());
}

} // namespace hazards
