/*
 * Compares the model's mesh and material with those of the skin record late in each frame and sets
 * just the ones that differ.
 */
#include "game/shop/SkinShowcase.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace shop {

MUD_COMPONENT(SkinShowcase) { t.Field("skin", &SkinShowcase::skin); }

void SkinShowcase::LateUpdate() {
    // A record without a mesh leaves the model's present look, material included, untouched.
    if (!skin || !skin->myMesh) return;
    if (eng::MeshFilter* filter = GetComponent<eng::MeshFilter>(); filter && filter->mesh != skin->myMesh)
        filter->SetMesh(skin->myMesh);
    if (eng::MeshRenderer* renderer = GetComponent<eng::MeshRenderer>();
        renderer && renderer->material != skin->myMaterial)
        renderer->SetMaterial(skin->myMaterial);
}

} // namespace shop
