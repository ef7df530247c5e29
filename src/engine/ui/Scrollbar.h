#pragma once
// A scroll bar: a position 0..1 along its rectangle and a handle covering size (0..1) of it.
// Dragging the handle moves the position; every change, from the pointer or from code, runs the
// onValueChanged bindings with the new position.
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable {
public:
    ScrollDirection direction = ScrollDirection::LeftToRight;
    std::vector<ValueBinding<float>> onValueChanged;

    // Kept within 0..1 (also when content gives more).
    float value() const;
    void SetValue(float value);
    float size() const;

    // The handle's middle follows the pointer along the bar.
    void OnDrag(Vec2 point) override;

    static void Reflect(TypeBuilder<Scrollbar>& t);

private:
    float value_ = 0;
    float size_ = 0.2f;
};

} // namespace eng
