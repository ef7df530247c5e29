#pragma once
// The root of an interface tree, covering the whole screen. Canvases with a higher sort order are
// drawn, and take the pointer, on top of the others; equal orders stack in hierarchy order. A
// switched-off canvas hides its tree. A CanvasScaler on the same object sizes its units.
#include "engine/core/Component.h"

namespace eng {

class Canvas : public Component {
public:
    int sortOrder = 0;

    // Pixels per unit of the canvas's elements on the current screen: its scaler's (while switched
    // on), else one.
    float scaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace eng
