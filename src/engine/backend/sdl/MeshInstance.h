#pragma once
// What one drawn copy of a mesh carries to the graphics card: its placement and its material's
// colours. Tiles of one kind share a mesh and go in one instanced draw.
#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace eng {

struct MeshInstance {
    glm::mat4 model{1.0f};
    Vec4 colour{1, 1, 1, 1};
    Vec4 emissive{0, 0, 0, 0};
};

} // namespace eng
