/*
 * Intersects an object's rectangle with the clip from above, or passes that clip on unchanged when
 * the object has no switched-on mask or no RectTransform.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

MUD_COMPONENT(RectMask2D) {}

std::optional<Rect> RectMask2D::ClipBelow(const GameObject& object, const std::optional<Rect>& above) {
    const auto* mask = object.GetComponent<RectMask2D>();
    const auto* rect = object.GetComponent<RectTransform>();
    if (!mask || !mask->enabled() || !rect) return above;
    const Rect own = rect->screenRect();
    return above ? above->Intersect(own) : own;
}

} // namespace eng
