#include "game/board/LevelParts.h"

#include "game/data/JsonLoad.h"
#include "game/ui/UIManager.h"

namespace board {

ui::UIManager* Hud() { return ui::UIManager::instance.Get(); }

data::Valores* Record() {
    data::JsonLoad* load = data::JsonLoad::instance.Get();
    return load ? &load->valores : nullptr;
}

} // namespace board
