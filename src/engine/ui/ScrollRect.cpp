/*
 * Slides the content sideways across its window by rewriting the x of its anchored position. The
 * bar's value is the one record of where the view stands: LateUpdate places the content from it,
 * and ScrollToShow changes the bar first and then places. Placing works in canvas units, while the
 * methods that measure for ScrollToShow work in screen pixels.
 */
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
    // The position to write is in canvas units, so pixel sizes are divided by their scale first: a
    // window of 300 pixels at scale 1.5 is 200 units wide.
    const float scale = window->screenScale().x;
    if (scale <= 0) return;
    const float windowWidth = window->screenRect().size.x / scale;
    const float contentWidth = moved->screenRect().size.x / moved->screenScale().x;
    const float beyond = std::max(contentWidth - windowWidth, 0.0f);
    Vec2 position = moved->anchoredPosition();
    // With a window of 200 units, content of 500 and the bar at 0.5, 300 units lie beyond and x
    // becomes -150.
    position.x = -beyond * bar->value();
    moved->SetAnchoredPosition(position);
}

ScrollRect* ScrollRect::Holding(const GameObject& object) {
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) {
        auto* list = t->gameObject().GetComponent<ScrollRect>();
        const RectTransform* held = list ? list->content.Get() : nullptr;
        // Being below the list is not enough: its scroll bar sits outside the content and is not
        // held. A list that is switched off is passed over and the search goes on outward.
        if (held && list->isActiveAndEnabled() && object.transform().IsChildOf(held->transform())) return list;
    }
    return nullptr;
}

Rect ScrollRect::windowRect() const {
    const auto* window = GetComponent<RectTransform>();
    return window ? window->screenRect() : Rect{};
}

float ScrollRect::Beyond() const {
    const RectTransform* moved = content.Get();
    if (!moved || !horizontalScrollbar.Get()) return 0;
    return std::max(moved->screenRect().size.x - windowRect().size.x, 0.0f);
}

float ScrollRect::ShiftToShow(const Rect& rect) const {
    const RectTransform* moved = content.Get();
    if (!moved) return 0;
    const Rect window = windowRect();
    float shift = 0;
    if (rect.max().x > window.max().x) shift = window.max().x - rect.max().x;
    // Tested second, so that the left edge wins when the rectangle is wider than the window.
    if (rect.min.x + shift < window.min.x) shift = window.min.x - rect.min.x;
    const float slid = moved->screenRect().min.x - window.min.x;
    // Slid -100 with a wanted shift of -80 and 150 beyond is held at -150, so the answer is -50.
    return std::clamp(slid + shift, -Beyond(), 0.0f) - slid;
}

void ScrollRect::ScrollToShow(const Rect& rect) {
    const float beyond = Beyond();
    const float shift = ShiftToShow(rect);
    if (beyond <= 0 || shift == 0) return;
    const float slid = content.Get()->screenRect().min.x - windowRect().min.x;
    // The inverse of the sum in Place; the return above keeps beyond from being zero here.
    horizontalScrollbar.Get()->SetValue(-(slid + shift) / beyond);
    // Placed at once, so that rectangles read later in this frame already show the slide.
    Place();
}

} // namespace eng
