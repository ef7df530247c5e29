#include "engine/ui/KeyboardFocus.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

struct Placed {
    Selectable* control;
    Rect rect;
};

// Within reach of a pointer at its centre.
bool Reachable(Selectable& control, Rect& rect) {
    if (!control.IsInteractable()) return false;
    const auto* transform = control.GetComponent<RectTransform>();
    if (!transform) return false;
    rect = transform->screenRect();
    return UiSystem::Get().ControlAt(rect.min + rect.size * 0.5f) == &control;
}

// Rows from the top (y grows upwards): a control whose centre lies within half the height of the
// row's first control shares its row; each row from the left.
std::vector<Selectable*> InScreenOrder(std::vector<Placed> placed) {
    const auto centre = [](const Rect& r) { return r.min + r.size * 0.5f; };
    std::stable_sort(placed.begin(), placed.end(),
                     [&](const Placed& a, const Placed& b) { return centre(a.rect).y > centre(b.rect).y; });
    std::vector<Selectable*> order;
    for (size_t first = 0; first < placed.size();) {
        size_t end = first + 1;
        const float rowY = centre(placed[first].rect).y, reach = placed[first].rect.size.y * 0.5f;
        while (end < placed.size() && rowY - centre(placed[end].rect).y <= reach) ++end;
        std::stable_sort(placed.begin() + static_cast<long>(first), placed.begin() + static_cast<long>(end),
                         [&](const Placed& a, const Placed& b) { return centre(a.rect).x < centre(b.rect).x; });
        for (size_t i = first; i < end; ++i) order.push_back(placed[i].control);
        first = end;
    }
    return order;
}

} // namespace

std::vector<Selectable*> KeyboardFocus::Order() {
    std::vector<Placed> placed;
    for (GameObject* root : Engine::Get().roots())
        for (Selectable* control : root->GetComponentsInChildren<Selectable>())
            if (Rect rect; Reachable(*control, rect)) placed.push_back({control, rect});
    return InScreenOrder(std::move(placed));
}

void KeyboardFocus::Move(int step) {
    const std::vector<Selectable*> order = Order();
    shown_ = true;
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), current_.Get());
    const long count = static_cast<long>(order.size());
    long index = step > 0 ? 0 : count - 1;
    if (at != order.end()) index = ((at - order.begin()) + step % count + count) % count;
    current_ = order[static_cast<size_t>(index)];
}

bool KeyboardFocus::Slide(bool horizontal, int step) {
    auto* bar = dynamic_cast<Scrollbar*>(shownControl());
    if (!bar) return false;
    const ScrollDirection d = bar->direction;
    const bool barHorizontal = d == ScrollDirection::LeftToRight || d == ScrollDirection::RightToLeft;
    if (barHorizontal != horizontal) return false;
    const bool reversed = d == ScrollDirection::RightToLeft || d == ScrollDirection::TopToBottom;
    bar->SetValue(bar->value() + bar->size() * static_cast<float>(reversed ? -step : step));
    return true;
}

bool KeyboardFocus::Back() {
    for (Selectable* control : Order())
        if (control->goesBack) return UiSystem::Get().Tap(control->gameObject());
    return false;
}

bool KeyboardFocus::Press() {
    Selectable* control = shownControl();
    return control && UiSystem::Get().Tap(control->gameObject());
}

Selectable* KeyboardFocus::shownControl() const {
    Selectable* control = current_.Get();
    if (!shown_ || !control) return nullptr;
    const std::vector<Selectable*> order = Order();
    return std::find(order.begin(), order.end(), control) != order.end() ? control : nullptr;
}

} // namespace eng
