#pragma once
// The directional light's view for its shadow map: an orthographic box along the light that
// holds everything that casts or receives a shadow, as tight as that allows so no texel is wasted.
#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace eng {

class LightView {
public:
    // direction: the way the light travels. The bounds are world-space corners of the scene.
    static glm::mat4 Fit(const Vec3& direction, const Vec3& boundsMin, const Vec3& boundsMax);
    // Texels on a side of the map for a box that the camera's viewProj shows on a screen of this
    // many pixels: about one texel for each pixel it covers there, in steps of 64, within the
    // given sizes. Finer texels would cost the shadow pass their square and show nothing more.
    static int MapSize(const Vec3& boundsMin, const Vec3& boundsMax, const glm::mat4& viewProj, Vec2 screen,
                       int smallest, int largest);
};

} // namespace eng
