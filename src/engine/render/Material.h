#pragma once
// A surface look shared by every renderer that uses it, read from content/materials/*.json:
//   {"color": "#8a5a2b", "texture": "textures/mud.png", "emissive": [0.3, 0.1, 0]}
// The texture is a content path that a drawing backend reads; none means a plain colour.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Record.h"

namespace eng {

struct Material : Record {
    Color color;
    std::string texture;
    Color emissive{0, 0, 0, 1};
};

} // namespace eng
