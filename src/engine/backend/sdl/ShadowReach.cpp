#include "engine/backend/sdl/ShadowReach.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr int SumsSide = ShadowReach::Cells + 1; // the sums keep a row and a column of zeros first

int ReachCellOf(float at) {
    return std::clamp(static_cast<int>(std::floor((at + 1) * 0.5f * ShadowReach::Cells)), 0, ShadowReach::Cells - 1);
}

} // namespace

void ShadowReach::Begin(const glm::mat4& lightViewProj, Vec2 reach) {
    lightViewProj_ = lightViewProj;
    reach_ = reach;
    marked_.assign(static_cast<size_t>(SumsSide) * SumsSide, 0);
}

// The light's projection is orthographic, so a box's outline in the map is bounded by its centre
// plus each of its half axes taken whichever way lies outwards.
bool ShadowReach::AreaOf(const glm::mat4& model, const Vec3& half, Vec2 grow, Area& area) const {
    const Vec2 centre(lightViewProj_ * model[3]);
    Vec2 extent = grow;
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec2(lightViewProj_ * model[axis])) * half[axis];
    const Vec2 low = centre - extent, high = centre + extent;
    if (low.x > 1 || low.y > 1 || high.x < -1 || high.y < -1) return false;
    for (int i = 0; i < 2; ++i) {
        area.low[i] = ReachCellOf(low[i]);
        area.high[i] = ReachCellOf(high[i]);
    }
    return true;
}

void ShadowReach::AddCaster(const glm::mat4& model, const Vec3& half) {
    Area area;
    if (!AreaOf(model, half, Vec2(0), area)) return;
    for (int y = area.low[1]; y <= area.high[1]; ++y)
        for (int x = area.low[0]; x <= area.high[0]; ++x) marked_[static_cast<size_t>(y + 1) * SumsSide + x + 1] = 1;
}

void ShadowReach::Finish() {
    for (int y = 1; y < SumsSide; ++y)
        for (int x = 1; x < SumsSide; ++x)
            marked_[y * SumsSide + x] += marked_[(y - 1) * SumsSide + x] + marked_[y * SumsSide + x - 1] - marked_[(y - 1) * SumsSide + x - 1];
}

int ShadowReach::MarkedIn(const Area& area) const {
    auto sum = [&](int x, int y) { return marked_[static_cast<size_t>(y) * SumsSide + x]; };
    const int x0 = area.low[0], y0 = area.low[1], x1 = area.high[0] + 1, y1 = area.high[1] + 1;
    return sum(x1, y1) - sum(x0, y1) - sum(x1, y0) + sum(x0, y0);
}

bool ShadowReach::Reaches(const glm::mat4& model, const Vec3& half) const {
    Area area;
    return AreaOf(model, half, reach_, area) && MarkedIn(area) > 0;
}

} // namespace eng
