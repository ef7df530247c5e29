/*
 * Registers the switch's fields and announces its changes.
 */
#include "engine/ui/Toggle.h"

namespace eng {

MUD_COMPONENT(Toggle) { Toggle::Reflect(t); }

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    Selectable::Reflect(t);
    t.Field("isOn", &Toggle::isOn_).Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before the bindings run, so one that reads isOn() sees the new state.
    isOn_ = on;
    InvokeAll(onValueChanged, on);
}

} // namespace eng
