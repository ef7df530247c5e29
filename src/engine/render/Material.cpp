/*
 * Registers a material's three fields under their JSON names.
 */
#include "engine/render/Material.h"

#include "engine/core/TypeRegistry.h"

using eng::Material;

MUD_RECORD(Material) {
    t.Field("color", &Material::color).Field("texture", &Material::texture).Field("emissive", &Material::emissive);
}
