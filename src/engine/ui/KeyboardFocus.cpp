/*
 * Works out which controls can be reached without a pointer, and moves, slides and presses among
 * them. Order rebuilds the list from the live object tree at each call, so nothing has to be told
 * when a popup opens or a control is switched off. Controls inside a scroll view are gathered per
 * list, the list is sorted among the other controls as a single place, and its members are then
 * put in at that place. The focus itself is a handle plus a shown flag, and the pressing goes
 * through UiSystem::Tap.
 */
#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

// One entry to sort: either a control, or a list standing in for its members, in which case
// control is null and list is set.
struct Placed {
    Selectable* control; // null for the place of a scroll view's controls
    Rect rect;
    ScrollRect* list = nullptr;
};

// Interactable and placed on the screen, at rect.
bool OnScreen(Selectable& control, Rect& rect) {
    const auto* transform = control.GetComponent<RectTransform>();
    if (!control.IsInteractable() || !transform) return false;
    rect = transform->screenRect();
    return true;
}

// Within reach of a pointer at its centre.
bool Reachable(Selectable& control, Rect& rect) {
    return OnScreen(control, rect) && UiSystem::Get().ControlAt(rect.center()) == &control;
}

// Within reach once the list scrolls it into view: the topmost control of the list's content at
// its centre, and nothing over the window where it would show.
bool ReachableInList(Selectable& control, ScrollRect& list, Rect& rect) {
    if (!OnScreen(control, rect)) return false;
    UiSystem& ui = UiSystem::Get();
    // Searches the list's content alone, so a control scrolled out of the window can still be
    // found at its present centre.
    if (ui.ControlAt(rect.center(), list.content->gameObject()) != &control) return false;
    // Where the centre would be after scrolling; the shift is sideways only. Both the window and
    // whatever lies over it are tested at that point.
    const Vec2 shown = rect.center() + Vec2(list.ShiftToShow(rect), 0);
    return list.windowRect().Contains(shown) && ui.InFront(list.gameObject(), shown);
}

// Rows from the top (y grows upwards): a control whose centre lies within half the height of the
// row's first control shares its row; each row from the left.
void SortInScreenOrder(std::vector<Placed>& placed) {
    std::stable_sort(placed.begin(), placed.end(),
                     [&](const Placed& a, const Placed& b) { return a.rect.center().y > b.rect.center().y; });
    // Example: a row's first control has its centre at y 500 and is 40 high, so reach is 20. A
    // centre at 485 joins the row, one at 475 starts the next. The distance is taken from the
    // first control, not from the neighbour, so a slowly falling line of controls cannot chain
    // into one row.
    for (size_t first = 0; first < placed.size();) {
        size_t end = first + 1;
        const float rowY = placed[first].rect.center().y, reach = placed[first].rect.size.y * 0.5f;
        while (end < placed.size() && rowY - placed[end].rect.center().y <= reach) ++end;
        std::stable_sort(placed.begin() + static_cast<long>(first), placed.begin() + static_cast<long>(end),
                         [&](const Placed& a, const Placed& b) { return a.rect.center().x < b.rect.center().x; });
        first = end;
    }
}

// A list is read a window's width at a time, so a page of cards comes before the next one.
void AppendListOrder(const ScrollRect& list, std::vector<Placed> members, std::vector<Selectable*>& order) {
    // The width is kept at one or more, as page divides by it.
    const float left = list.content->screenRect().min.x, width = std::max(list.windowRect().size.x, 1.0f);
    // Counted from the content's own left edge, so scrolling does not change the page. In a window
    // 300 wide, centres 250 and 350 from that edge fall on pages 0 and 1.
    const auto page = [&](const Placed& p) { return std::floor((p.rect.center().x - left) / width); };
    std::stable_sort(members.begin(), members.end(), [&](const Placed& a, const Placed& b) { return page(a) < page(b); });
    for (size_t first = 0; first < members.size();) {
        size_t end = first;
        while (end < members.size() && page(members[end]) == page(members[first])) ++end;
        // Rows are formed within one page, or a row running through the whole list would be read
        // to its end before the row beneath it.
        std::vector<Placed> onPage(members.begin() + static_cast<long>(first), members.begin() + static_cast<long>(end));
        SortInScreenOrder(onPage);
        for (const Placed& p : onPage) order.push_back(p.control);
        first = end;
    }
}

} // namespace

std::vector<Selectable*> KeyboardFocus::Order() {
    std::vector<Placed> placed;
    std::vector<std::pair<ScrollRect*, std::vector<Placed>>> lists;
    for (GameObject* root : Engine::Get().roots())
        for (Selectable* control : root->GetComponentsInChildren<Selectable>()) {
            Rect rect;
            if (ScrollRect* list = ScrollRect::Holding(control->gameObject())) {
                // A list gets its group at its first reachable member, so one without such members
                // takes no place in the order.
                if (!ReachableInList(*control, *list, rect)) continue;
                auto at = std::find_if(lists.begin(), lists.end(), [&](const auto& l) { return l.first == list; });
                if (at == lists.end()) at = lists.insert(lists.end(), {list, {}});
                at->second.push_back({control, rect});
            } else if (Reachable(*control, rect)) {
                placed.push_back({control, rect});
            }
        }
    // The window's rectangle stands for the list, so its place does not depend on how far it is
    // scrolled.
    for (auto& [list, members] : lists) placed.push_back({nullptr, list->windowRect(), list});
    SortInScreenOrder(placed);
    std::vector<Selectable*> order;
    for (const Placed& p : placed) {
        if (!p.list) {
            order.push_back(p.control);
            continue;
        }
        auto members = std::find_if(lists.begin(), lists.end(), [&](const auto& l) { return l.first == p.list; });
        // Moving the members out is fine, since a list has one entry in placed.
        AppendListOrder(*p.list, std::move(members->second), order);
    }
    return order;
}

void KeyboardFocus::Move(int step) {
    const std::vector<Selectable*> order = Order();
    // Set before the empty check: with no controls the flag is on, but shownControl still gives
    // null.
    shown_ = true;
    if (order.empty()) return;
    const auto at = std::find(order.begin(), order.end(), current_.Get());
    const long count = static_cast<long>(order.size());
    long index = step > 0 ? 0 : count - 1;
    // Adding count keeps the sum from going negative: of 5 controls, step -1 from index 0 gives (0
    // - 1 + 5) % 5 = 4. The inner remainder does the same for steps longer than the list.
    if (at != order.end()) index = ((at - order.begin()) + step % count + count) % count;
    Selectable* control = order[static_cast<size_t>(index)];
    current_ = control;
    if (ScrollRect* list = ScrollRect::Holding(control->gameObject()))
        list->ScrollToShow(control->GetComponent<RectTransform>()->screenRect());
}

bool KeyboardFocus::Slide(bool horizontal, int step) {
    auto* bar = dynamic_cast<Scrollbar*>(shownControl());
    if (!bar) return false;
    const ScrollDirection d = bar->direction;
    const bool barHorizontal = d == ScrollDirection::LeftToRight || d == ScrollDirection::RightToLeft;
    // Refused on the other axis, so the caller can use that arrow for something else.
    if (barHorizontal != horizontal) return false;
    const bool reversed = d == ScrollDirection::RightToLeft || d == ScrollDirection::TopToBottom;
    // From value 0.5 with a handle of 0.2, step 1 asks for 0.7, or for 0.3 on a reversed bar.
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
    // The order is built anew, so a control covered since the last move does not count. The handle
    // is kept, and the control shows again once uncovered.
    const std::vector<Selectable*> order = Order();
    return std::find(order.begin(), order.end(), control) != order.end() ? control : nullptr;
}

} // namespace eng
