#pragma once
// The shape its object shows (drawn by the MeshRenderer beside it).
#include <memory>
#include <utility>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;

    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
};

} // namespace eng
