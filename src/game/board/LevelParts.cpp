#include "game/board/LevelParts.h"

#include "game/data/JsonLoad.h"
#include "game/ui/UIManager.h"

namespace board {

ui::UIManager* Hud() { return ui::UIManager::instance.Get(); }

data::Valores* Record() { return data::JsonLoad::CurrentRecord(); }

} // namespace board
