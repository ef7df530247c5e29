#include "game/hazards/FatherBoresHunter.h"

#include "engine/core/TypeRegistry.h"

namespace hazards {

MUD_COMPONENT(FatherBoresHunter) { t.Op("ActiveAllBoris", &FatherBoresHunter::ActiveAllBoris); }

void FatherBoresHunter::Start() {
    if (!instance) instance = this;
    if (!current) current = this;
}

void FatherBoresHunter::AddPosBoresList(const eng::Vec3& nextPos) { nextPosBores = nextPos; }

// The hunters themselves come with the hazards; a pack without them has nobody to wake.
void FatherBoresHunter::ActiveAllBoris() {}

} // namespace hazards
