/*
 * Gives board code the current saved record, which may be null.
 */
#include "game/board/LevelParts.h"

#include "game/data/JsonLoad.h"

namespace board {

data::Valores* Record() { return data::JsonLoad::CurrentRecord(); }

} // namespace board
