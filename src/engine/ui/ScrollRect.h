#pragma once
// A window onto content wider than itself: the content, pinned by its left edge to the window's
// left edge, slides across it as the horizontal scroll bar says (0 shows the content's left end,
// 1 its right end). With a RectMask2D on the same object only the part in the window is drawn.
// A control of the content that the keyboard's focus moves to is scrolled into view.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component {
public:
    Handle<RectTransform> content;
    Handle<Scrollbar> horizontalScrollbar;

    // After every Update, so that a bar moved by code or by the pointer shows in the same frame.
    void LateUpdate() override;
    // Places the content for the bar's position now.
    void Place();

    // The switched-on scroll view whose content holds the object, if any.
    static ScrollRect* Holding(const GameObject& object);
    // The window, on the screen.
    Rect windowRect() const;
    // How far along x, in screen pixels, the content would slide to show a rectangle of it wholly
    // in the window (its left end when it is wider), as far as the content reaches; 0 when it
    // shows already.
    float ShiftToShow(const Rect& rect) const;
    // Slides the content just enough to show that rectangle, and the bar with it.
    void ScrollToShow(const Rect& rect);

private:
    // In screen pixels: how much wider the content is than the window; 0 without content or bar.
    float Beyond() const;
};

} // namespace eng
