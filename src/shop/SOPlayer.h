#pragma once
// One skin of one character: what the animal wears and how the mud it paints looks.
#include <memory>

#include "engine/core/Record.h"

namespace eng {
struct Material;
}

namespace shop {

struct SOPlayer : eng::Record {
    std::shared_ptr<eng::Material> myVfx;
};

} // namespace shop
