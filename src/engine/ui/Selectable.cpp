/*
 * Compares the control with the one UiSystem holds as pressed.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/UiSystem.h"

namespace eng {

bool Selectable::isPressed() const { return UiSystem::Get().pressed() == this; }

} // namespace eng
