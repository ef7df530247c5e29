/*
 * Registers Button's two own fields after the ones Selectable::Reflect adds.
 */
#include "engine/ui/Button.h"

namespace eng {

MUD_COMPONENT(Button) {
    Selectable::Reflect(t);
    t.Field("onClick", &Button::onClick).Field("disabledSprite", &Button::disabledSprite);
}

} // namespace eng
