#pragma once
// Base of the controls the pointer works: buttons, toggles, scroll bars and input fields. The
// interface system (UiSystem) hands it the pointer; onPointerDown and onPointerUp run when it is
// pressed and released (an arrow held to scroll), whatever the control does on a click. The
// graphics of its own object are tinted by pressedColor while it is held and by disabledColor while
// it cannot be used (each multiplies the graphic's colour).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Binding.h"

namespace eng {

class Selectable : public Component {
public:
    static constexpr Color DefaultPressed{0.7f, 0.7f, 0.7f, 1};
    static constexpr Color DefaultDisabled{0.78f, 0.78f, 0.78f, 0.5f};

    bool interactable = true;
    // The screen's way back (a close or back button): Escape and a controller's east button press
    // it while it is within reach, as the keyboard's focus sees it.
    bool goesBack = false;
    Color pressedColor = DefaultPressed;
    Color disabledColor = DefaultDisabled;
    std::vector<Binding> onPointerDown;
    std::vector<Binding> onPointerUp;

    // Takes the pointer: interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    // Held down by the pointer right now (the window draws it darker).
    bool isPressed() const;

    // The pointer, from the interface system. A control pressed and then made non-interactable
    // still hears its release, so that what the press started also ends.
    virtual void OnPointerDown() { InvokeAll(onPointerDown); }
    virtual void OnPointerUp() { InvokeAll(onPointerUp); }
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnClick() {} // released over the control it was pressed on

    template <class T>
    static void Reflect(TypeBuilder<T>& t) {
        t.Field("interactable", &Selectable::interactable)
            .Field("goesBack", &Selectable::goesBack)
            .Field("pressedColor", &Selectable::pressedColor)
            .Field("disabledColor", &Selectable::disabledColor)
            .Field("onPointerDown", &Selectable::onPointerDown)
            .Field("onPointerUp", &Selectable::onPointerUp);
    }

protected:
    Selectable() = default;
    Selectable(const Selectable&) = default;
};

} // namespace eng
