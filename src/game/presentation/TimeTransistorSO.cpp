/*
 * Registers the lighting preset and binds its four field names to the members that TimeTransition
 * reads when it lights a level.
 */
#include "game/presentation/TimeTransistorSO.h"

#include "engine/core/TypeRegistry.h"

namespace presentation {

MUD_RECORD(TimeTransistorSO) {
    t.Field("rotation", &TimeTransistorSO::rotation)
        .Field("intecity", &TimeTransistorSO::intecity)
        .Field("color", &TimeTransistorSO::color)
        .Field("strength", &TimeTransistorSO::strength);
}

} // namespace presentation
