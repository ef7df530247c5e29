#pragma once
// The parts of a level scene that the board reaches: its HUD and saved record. Either may be
// missing from a small level. The HUD's elements are shown, filled and animated with the HUD's
// own helpers.
#include "game/ui/HudParts.h"

namespace data {
class Valores;
}
namespace ui {
class UIManager;
UIManager* Hud();
} // namespace ui

namespace board {

data::Valores* Record();

using ui::Hud;
using ui::IsShown;
using ui::Play;
using ui::SetActive;
using ui::SetText;

} // namespace board
