/*
 * Registers the mesh field and the SetMesh operation by name.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/TypeRegistry.h"

namespace eng {

MUD_COMPONENT(MeshFilter) { t.Field("mesh", &MeshFilter::mesh).Op("SetMesh", &MeshFilter::SetMesh); }

} // namespace eng
