#pragma once
// A directional light: it shines along its object's forward axis.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class LightShadows { None, Hard, Soft };

class Light : public Component {
public:
    LightShadows shadows = LightShadows::None;
    float intensity = 1;
    Color color;
    float shadowStrength = 1; // 0: shadows invisible, 1: full
};

} // namespace eng
