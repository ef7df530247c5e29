#pragma once
// Hands the pointer to the interface. The element that takes a point is the topmost raycast
// target under it (an active element with a RectTransform and a switched-on raycast-target
// graphic or control), ordered by its canvas's sort order, then by hierarchy order with later
// siblings on top. The control it belongs to is the nearest switched-on one at or above it; when
// that control is interactable it is pressed, dragged and released, and a release over the
// control it was pressed on is a click. An element without such a control (a popup's backdrop, a
// greyed-out button) still takes the point, so nothing behind it hears the pointer.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"
#include "engine/ui/KeyboardFocus.h"

namespace eng {

class Canvas;
class InputField;
class Selectable;

class UiSystem : public Subsystem {
public:
    static UiSystem& Get();

    // The pointer, from the window, in pixels with y up. Each returns whether the interface has
    // the pointer (the press began over an element), so that the game does not take it for a swipe.
    bool PointerDown(Vec2 point);
    bool PointerMove(Vec2 point);
    bool PointerUp(Vec2 point);
    // A press and release on the control at or above an object, wherever it is on the screen. False,
    // and nothing happens, when there is no such control, it is not interactable, its canvas is off
    // or a mask hides all of it.
    bool Tap(GameObject& object);

    GameObject* ElementAt(Vec2 point) const;
    // The control a press at the point would go to (interactable or not), if any.
    Selectable* ControlAt(Vec2 point) const;
    // The same among an object and what lies below it, as if no mask above it clipped them.
    Selectable* ControlAt(Vec2 point, GameObject& within) const;
    // Whether the object, taken as a target all over its rectangle, or something below it would
    // take a press at the point: nothing drawn over it is there.
    bool InFront(GameObject& object, Vec2 point) const;
    // The focus of the keyboard and controllers; a pointer press hides it.
    KeyboardFocus& keyboardFocus() { return keyboardFocus_; }
    Selectable* pressed() const { return pressed_.Get(); }
    // The input field being typed into, if it is still interactable.
    InputField* focused() const;
    void Focus(InputField& field);
    void Unfocus(); // ends the edit

    // The canvases switched on in the scene, in the order they came on (some may have died since
    // without going off): what draws the interface starts from them rather than searching every
    // object of a board of thousands.
    const std::vector<Handle<Canvas>>& canvasesOn() const { return canvasesOn_; }
    void CanvasOn(Canvas& canvas);
    void CanvasOff(const Canvas& canvas);

private:
    void Press(Selectable& control);
    void Release(bool click);
    void FocusOnly(const Selectable* control);

    Handle<Selectable> pressed_;
    Handle<InputField> focused_;
    bool pointerTaken_ = false;
    KeyboardFocus keyboardFocus_;
    std::vector<Handle<Canvas>> canvasesOn_;
};

} // namespace eng
