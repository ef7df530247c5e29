/*
 * Registers the renderer's fields and SetMaterial, and settles which material a part is drawn
 * with.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/TypeRegistry.h"

namespace eng {

MUD_COMPONENT(MeshRenderer) {
    t.Field("material", &MeshRenderer::material)
        .Field("color", &MeshRenderer::color)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Op("SetMaterial", &MeshRenderer::SetMaterial);
}

// The pointer is borrowed: the part or this renderer holds the material.
const Material* MeshRenderer::MaterialOf(const MeshPart& part) const {
    return part.material ? part.material.get() : material.get();
}

} // namespace eng
