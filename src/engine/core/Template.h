#pragma once
// A template: an object tree kept out of the scene, copied into it with Engine::Instantiate.
#include <string>

#include "engine/core/Handle.h"

namespace eng {

struct Template {
    std::string path;          // content path, e.g. "tiles/wall"
    Handle<GameObject> root;   // the prototype tree (never active, never in the scene)
    explicit operator bool() const { return static_cast<bool>(root); }
};

} // namespace eng
