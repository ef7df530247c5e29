/*
 * Shows a tip object and hides it once a timer, restarted by show() and run down in Update,
 * reaches zero.
 */
#include "game/ui/AdsTips.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace ui {

MUD_COMPONENT(AdsTips) {
    t.Field("adsTips", &AdsTips::adsTips).Field("timer", &AdsTips::timer).Op("show", &AdsTips::show);
}

void AdsTips::Awake() { instance = this; }

void AdsTips::show() {
    // Calling this while the tip is up starts the full 2 s again.
    timer = ShownSeconds;
    if (eng::GameObject* tip = adsTips.Get()) tip->SetActive(true);
}

void AdsTips::Update() {
    if (timer > 0) timer -= eng::Time::deltaTime();
    if (timer > 0) return;
    eng::GameObject* tip = adsTips.Get();
    if (tip && tip->activeSelf()) tip->SetActive(false);
}

} // namespace ui
