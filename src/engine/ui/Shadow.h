#pragma once
// A shadow under the graphics of its object: the same shape, in effectColor, moved by
// effectDistance (in the element's own units, y up) and blurred over softness units, so that a
// panel or a button seems to float a little above what lies beneath it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

class Shadow : public Component {
public:
    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
    float softness = 0;
};

} // namespace eng
