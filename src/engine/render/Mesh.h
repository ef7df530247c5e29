#pragma once
// A shape to draw: one or more primitive parts, each with a pose relative to the object and
// optionally a material of its own. "primitives/box" (sphere, cylinder, plane, capsule) is a
// single unit primitive; a model is a content file (for example models/pig.json):
//   {"parts": [{"primitive": "box", "position": [0, 0.5, 0], "rotation": [0, 0, 0],
//               "scale": [1, 0.8, 1.4], "material": "materials/pig.json"}, ...]}
// A model may start from another one and add parts to it (a hat on the pig):
//   {"base": "models/pig.json", "parts": [...]}
#include <memory>
#include <string>
#include <vector>

#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace eng {

enum class Primitive { Box, Sphere, Cylinder, Plane, Capsule };

struct MeshPart {
    Primitive primitive = Primitive::Box;
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0}; // Euler degrees
    Vec3 scale{1, 1, 1};
    std::shared_ptr<Material> material; // none: the renderer's material
};

struct Mesh {
    std::string path;
    std::vector<MeshPart> parts;

    // Throws LoadError naming ctx.file and the key at fault.
    static Mesh Read(const Json& content, LoadContext& ctx);
};

} // namespace eng
