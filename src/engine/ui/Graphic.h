#pragma once
// Something drawn on a canvas: a text or an image. It has a colour that animation clips drive, and
// as a raycast target it stops the pointer from reaching what lies beneath it (a popup's backdrop
// keeps taps away from the buttons behind it).
#include "engine/anim/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class Graphic : public Component, public ColorTarget {
public:
    Color color;
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }

    template <class T>
    static void Reflect(TypeBuilder<T>& t) {
        t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

} // namespace eng
