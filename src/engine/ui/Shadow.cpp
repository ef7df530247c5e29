/*
 * Lists the shadow's three fields by name, so that loaded content can set them.
 */
#include "engine/ui/Shadow.h"

#include "engine/core/TypeRegistry.h"

namespace eng {

MUD_COMPONENT(Shadow) {
    t.Field("effectColor", &Shadow::effectColor)
        .Field("effectDistance", &Shadow::effectDistance)
        .Field("softness", &Shadow::softness);
}

} // namespace eng
