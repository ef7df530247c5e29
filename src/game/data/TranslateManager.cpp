/*
 * Registers the marker component, with no fields or operations.
 */
#include "game/data/TranslateManager.h"

#include "engine/core/TypeRegistry.h"

namespace data {

MUD_COMPONENT(TranslateManager) {}

} // namespace data
