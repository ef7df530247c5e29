#pragma once
// The HUD's elements are shown, hidden, filled and animated with the interface helpers of the
// engine; the level flow and the animal drive the HUD with them too.
#include "engine/ui/Elements.h"

namespace ui {

using eng::Child;
using eng::IsShown;
using eng::Play;
using eng::SetActive;
using eng::SetInteractable;
using eng::SetText;
using eng::TextOf;

} // namespace ui
