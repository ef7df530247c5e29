#pragma once
// Draws its object's MeshFilter: every part with its own material, or else with the renderer's,
// tinted by `color` (which colour tracks animate, leaving the shared materials alone).
#include <memory>
#include <utility>

#include "engine/anim/ColorTarget.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshRenderer : public Component, public ColorTarget {
public:
    std::shared_ptr<Material> material;
    Color color;
    // Off for what can only shadow itself, such as the flat floor pieces of a board: the shadow
    // pass then leaves them out. Such a mesh still receives shadows.
    bool castShadows = true;

    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    // The material a part of the mesh is drawn with; null when neither names one.
    const Material* MaterialOf(const MeshPart& part) const;

    Color GetColor() const override { return color; }
    void SetColor(const Color& value) override { color = value; }
};

} // namespace eng
