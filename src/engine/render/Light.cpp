/*
 * Registers the light's fields by name; the names of the shadow modes are given first, ahead of
 * the field that uses them.
 */
#include "engine/render/Light.h"

#include "engine/core/TypeRegistry.h"

namespace eng {

MUD_COMPONENT(Light) {
    t.Enum<LightShadows>({{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}})
        .Field("shadows", &Light::shadows)
        .Field("intensity", &Light::intensity)
        .Field("color", &Light::color)
        .Field("shadowStrength", &Light::shadowStrength);
}

} // namespace eng
