#pragma once
// Clips what lies below it to its own rectangle: the window draws none of its descendants outside
// it, and the pointer reaches none of them there (a strip of cards shows only those in its window).
#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

class RectMask2D : public Component {
public:
    // The clip of an object's contents given the clip above it (none: the whole screen): narrowed
    // by the object's own mask when it has a switched-on one.
    static std::optional<Rect> ClipBelow(const GameObject& object, const std::optional<Rect>& above);
};

} // namespace eng
