#include "engine/ui/Canvas.h"

#include "engine/core/TypeRegistry.h"

namespace eng {

MUD_COMPONENT(Canvas) { t.Field("sortOrder", &Canvas::sortOrder); }

} // namespace eng
