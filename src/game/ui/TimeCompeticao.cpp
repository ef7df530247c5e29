#include "game/ui/TimeCompeticao.h"

#include "engine/core/TypeRegistry.h"

namespace ui {

MUD_COMPONENT(TimeCompeticao) {
    t.Field("activeTime", &TimeCompeticao::activeTime)
        .Op("ActiveTime", &TimeCompeticao::ActiveTime)
        .Op("DeathPlusPlus", &TimeCompeticao::DeathPlusPlus);
}

void TimeCompeticao::Awake() {
    if (!instance) instance = this;
}

void TimeCompeticao::ActiveTime(bool active) { activeTime = active; }

void TimeCompeticao::DeathPlusPlus() { ++death; }

} // namespace ui
