/*
 * Turns a pointer position into a share of the handle's travel and tells the bindings when it
 * changes. Dragging goes through SetValue like a change from code, so both are clamped and
 * announced alike. The fields are bound to the raw members, and the getters clamp what is read.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace eng {

MUD_COMPONENT(Scrollbar) { Scrollbar::Reflect(t); }

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& t) {
    Selectable::Reflect(t);
    t.Field("value", &Scrollbar::value_)
        .Field("size", &Scrollbar::size_)
        .Field("direction", &Scrollbar::direction)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Enum<ScrollDirection>({{"LeftToRight", ScrollDirection::LeftToRight},
                                {"RightToLeft", ScrollDirection::RightToLeft},
                                {"BottomToTop", ScrollDirection::BottomToTop},
                                {"TopToBottom", ScrollDirection::TopToBottom}});
}

float Scrollbar::value() const { return std::clamp(value_, 0.0f, 1.0f); }

void Scrollbar::SetValue(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    // Compared with the clamped value: a stored 1.5 already counts as 1, so setting 1 calls
    // nothing.
    if (clamped == this->value()) return;
    value_ = clamped;
    InvokeAll(onValueChanged, clamped);
}

float Scrollbar::size() const { return std::clamp(size_, 0.0f, 1.0f); }

void Scrollbar::OnDrag(Vec2 point) {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return;
    const Rect bar = rect->screenRect();
    const bool horizontal = direction == ScrollDirection::LeftToRight || direction == ScrollDirection::RightToLeft;
    const float length = horizontal ? bar.size.x : bar.size.y;
    const float handle = length * size();
    const float travel = length - handle;
    if (travel <= 0) return; // the handle fills the bar: nothing to scroll
    // A bar 200 long with size 0.2 has a handle of 40 and a travel of 160; a pointer 100 along
    // gives (100 - 20) / 160 = 0.5. Past the ends the result leaves 0..1 and SetValue clamps it.
    const float along = ((horizontal ? point.x - bar.min.x : point.y - bar.min.y) - handle / 2) / travel;
    const bool reversed = direction == ScrollDirection::RightToLeft || direction == ScrollDirection::TopToBottom;
    SetValue(reversed ? 1 - along : along);
}

} // namespace eng
