#pragma once
// A lighting preset: the light's direction, strength, colour and shadow strength for a time of day.
#include "engine/core/Math.h"
#include "engine/core/Record.h"

namespace presentation {

struct TimeTransistorSO : eng::Record {
    eng::Vec3 rotation{50, -30, 0}; // Euler degrees
    float intecity = 1;
    eng::Color color; // 8 bits a channel in content: "#RRGGBBAA"
    float strength = 1;
};

} // namespace presentation
