#pragma once
// Where a shadow can fall: the light's view of the shadow casters, marked on a coarse grid over
// the shadow map. A surface wholly off the marks is lit in full whatever the map holds, so it can
// be drawn without looking the map up; on a large board most tiles are, and those lookups are
// most of what a software renderer spends on them.
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/Math.h"

namespace eng {

class ShadowReach {
public:
    // Forgets the casters. lightViewProj takes the world into the map's square (-1 to 1 across);
    // reach is how far from a point, in those units, the lookups that shade it may land.
    void Begin(const glm::mat4& lightViewProj, Vec2 reach);
    // A box (the unit box scaled by half * 2, placed by model) that casts.
    void AddCaster(const glm::mat4& model, const Vec3& half);
    // Called once every caster is in, before the first question.
    void Finish();
    // Whether a shadow may fall anywhere on the box.
    bool Reaches(const glm::mat4& model, const Vec3& half) const;

    static constexpr int Cells = 256; // along each side of the map

private:
    struct Area {
        int low[2], high[2]; // cells, inclusive
    };
    // The cells under the box's outline seen from the light, grown by grow; false when it misses
    // the map.
    bool AreaOf(const glm::mat4& model, const Vec3& half, Vec2 grow, Area& area) const;
    int MarkedIn(const Area& area) const;

    glm::mat4 lightViewProj_{1.0f};
    Vec2 reach_{0, 0};
    std::vector<int> marked_; // casters per cell, then sums of the cells below and to the left
};

} // namespace eng
