#include "engine/backend/sdl/LightView.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace eng {

glm::mat4 LightView::Fit(const Vec3& direction, const Vec3& boundsMin, const Vec3& boundsMax) {
    Vec3 d = glm::normalize(direction);
    Vec3 centre = (boundsMin + boundsMax) * 0.5f;
    // Any up that is not along the light will do; the box is fitted afterwards.
    Vec3 up = std::abs(d.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    glm::mat4 view = glm::lookAt(centre - d, centre, up);
    Vec3 low(1e30f), high(-1e30f);
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 p((corner & 1) ? boundsMax.x : boundsMin.x, (corner & 2) ? boundsMax.y : boundsMin.y,
               (corner & 4) ? boundsMax.z : boundsMin.z);
        Vec3 inLight = Vec3(view * Vec4(p, 1));
        low = glm::min(low, inLight);
        high = glm::max(high, inLight);
    }
    // A little room on every side keeps edge texels and the depth range from clipping.
    const float margin = 0.5f;
    glm::mat4 projection = glm::ortho(low.x - margin, high.x + margin, low.y - margin, high.y + margin,
                                      -high.z - margin, -low.z + margin);
    return projection * view;
}

int LightView::MapSize(const Vec3& boundsMin, const Vec3& boundsMax, const glm::mat4& viewProj, Vec2 screen,
                       int smallest, int largest) {
    constexpr int Step = 64;
    Vec2 least(1), most(-1);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 p = viewProj * Vec4((corner & 1) ? boundsMax.x : boundsMin.x, (corner & 2) ? boundsMax.y : boundsMin.y,
                                       (corner & 4) ? boundsMax.z : boundsMin.z, 1);
        if (p.w <= 0) return largest; // a corner behind a perspective camera
        const Vec2 onScreen = glm::clamp(Vec2(p) / p.w, Vec2(-1), Vec2(1)); // what is off screen needs no texels
        least = glm::min(least, onScreen);
        most = glm::max(most, onScreen);
    }
    const Vec2 pixels = glm::max(most - least, Vec2(0)) * 0.5f * screen;
    const int wanted = static_cast<int>(std::ceil(std::max(pixels.x, pixels.y) / Step)) * Step;
    return std::clamp(wanted, smallest, largest);
}

} // namespace eng
