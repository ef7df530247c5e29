#pragma once
// The parts of a level scene that the board reaches: its HUD and saved record, and the optional
// HUD elements it shows, fills and animates. A small level may leave any of them out, so each
// helper does nothing for an absent one.
#include <string>

#include "engine/core/Handle.h"

namespace data {
class Valores;
}
namespace eng {
class Animator;
class Text;
} // namespace eng
namespace ui {
class UIManager;
}

namespace board {

ui::UIManager* Hud();
data::Valores* Record();

void SetActive(const eng::Handle<eng::GameObject>& object, bool active);
bool IsShown(const eng::Handle<eng::GameObject>& object);
void SetText(const eng::Handle<eng::Text>& text, const std::string& value);
void Play(const eng::Handle<eng::Animator>& animator, const std::string& state);

} // namespace board
