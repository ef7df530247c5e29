#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace eng {

MUD_COMPONENT(ScrollRect) {
    t.Field("content", &ScrollRect::content).Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
}

void ScrollRect::LateUpdate() { Place(); }

// In the canvas's units: the content's width beyond the window's, and the share of it in view.
void ScrollRect::Place() {
    RectTransform* moved = content.Get();
    const auto* window = GetComponent<RectTransform>();
    const Scrollbar* bar = horizontalScrollbar.Get();
    if (!moved || !window || !bar) return;
    const float scale = window->screenScale().x;
    if (scale <= 0) return;
    const float windowWidth = window->screenRect().size.x / scale;
    const float contentWidth = moved->screenRect().size.x / moved->screenScale().x;
    const float beyond = std::max(contentWidth - windowWidth, 0.0f);
    Vec2 position = moved->anchoredPosition();
    position.x = -beyond * bar->value();
    moved->SetAnchoredPosition(position);
}

} // namespace eng
