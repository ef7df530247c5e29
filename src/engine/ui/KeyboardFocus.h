#pragma once
// The focus that the keyboard and game controllers move between a screen's controls, so that
// every screen can be used without a pointer. The controls it visits are those a pointer could
// press right now: interactable, on a shown canvas, and the topmost control at their own centre
// (so a popup's backdrop keeps the controls behind it out of reach). They come in screen order:
// rows from the top, each from the left. The controls of a scroll view's content count as they
// would once scrolled into view, and come where the view is, a window's width (a page) at a time;
// the focus moving to one scrolls the view just enough to show it.
// A focused scroll bar is slid along its own axis by the arrows of that axis.
// The focus shows (the window draws a highlight) from the first move until the pointer is used.
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Selectable;

class KeyboardFocus {
public:
    // The controls the focus visits, in screen order.
    static std::vector<Selectable*> Order();

    // To the next control in screen order (step 1) or the one before (step -1), round the ends;
    // from none, or from a control that left the order, the first or the last. Shows the focus.
    void Move(int step);
    // On a focused scroll bar along that axis (horizontal or not), a move by the length of its
    // handle, towards its end (step 1) or its start (step -1); false when the focus is not on one.
    bool Slide(bool horizontal, int step);
    // Presses the first control in the order that is marked as the way back (goesBack), whether
    // the focus shows or not; false when there is none.
    static bool Back();
    // Presses and releases the focused control, as a tap; false when no focus is shown.
    bool Press();
    // The pointer was used: the focus stays where it is but is no longer shown.
    void Hide() { shown_ = false; }
    // The focused control while the focus is shown and it is still in the order.
    Selectable* shownControl() const;

private:
    Handle<Selectable> current_;
    bool shown_ = false;
};

} // namespace eng
