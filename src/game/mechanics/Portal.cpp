#include "game/mechanics/Portal.h"

#include "engine/core/TypeRegistry.h"

namespace mechanics {

MUD_COMPONENT(Portal) {}

} // namespace mechanics
