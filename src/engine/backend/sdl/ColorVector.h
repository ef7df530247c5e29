#pragma once
// A colour as the shaders take it.
#include "engine/core/Math.h"

namespace eng {

inline Vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

} // namespace eng
