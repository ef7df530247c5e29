/*
 * Registers the component type with the engine, declaring no fields.
 */
#include "engine/core/Keeper.h"

#include "engine/core/TypeRegistry.h"

namespace test {

MUD_COMPONENT(Keeper) {}

} // namespace test
