/*
 * Picks a preset by the game manager's sub-level number and copies it to the object's rotation and
 * its light. Start finds the light and applies the preset once. With realTime set, Start leaves
 * that to Update, which repeats the whole choice every frame.
 */
#include "game/presentation/TimeTransition.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Light.h"
#include "game/board/GameManager.h"
#include "game/presentation/TimeTransistorSO.h"

namespace presentation {

MUD_COMPONENT(TimeTransition) {
    t.Field("realTime", &TimeTransition::realTime)
        .Field("myTimeTransistion", &TimeTransition::myTimeTransistion)
        .Field("morning", &TimeTransition::morning)
        .Field("timeAfternoon", &TimeTransition::timeAfternoon)
        .Field("night", &TimeTransition::night);
}

void TimeTransition::Start() {
    myLight = GetComponent<eng::Light>();
    if (!realTime) ApplyPreset();
}

void TimeTransition::Update() {
    if (realTime) ApplyPreset();
}

// Another sub-level number keeps the preset the scene set.
void TimeTransition::ApplyPreset() {
    if (const board::GameManager* manager = board::GameManager::instance.Get()) {
        switch (manager->intSubFases) {
        case 1: myTimeTransistion = morning; break;
        case 2: myTimeTransistion = timeAfternoon; break;
        case 3: myTimeTransistion = night; break;
        default: break;
        }
    }
    const TimeTransistorSO* preset = myTimeTransistion.get();
    // A null preset, for example an unassigned night in sub-level 3, leaves rotation and light as
    // they were. With a preset, the rotation is set even if the object has no light.
    if (!preset) return;
    transform().SetLocalEulerAngles(preset->rotation);
    if (eng::Light* light = myLight.Get()) {
        light->intensity = preset->intecity;
        light->color = preset->color;
        light->shadowStrength = preset->strength;
    }
}

} // namespace presentation
