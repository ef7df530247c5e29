#pragma once
// A component with a colour that animation tracks drive ("color" and "alpha"): interface images
// and texts, mesh renderers. A component implements it beside Component; clips find it with
// GetComponent<ColorTarget>().
#include "engine/core/Math.h"

namespace eng {

class ColorTarget {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;

protected:
    ColorTarget() = default;
    ColorTarget(const ColorTarget&) = default;
    ColorTarget& operator=(const ColorTarget&) = default;
    ~ColorTarget() = default;
};

} // namespace eng
