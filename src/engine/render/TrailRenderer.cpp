/*
 * Keeps an object's recent positions as a list of points, oldest first. Awake signs the trail up
 * with the effects system, which has it Record at the end of a frame. OnDestroy signs it off
 * again.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/EffectsSystem.h"

namespace eng {

MUD_COMPONENT(TrailRenderer) {
    t.Field("time", &TrailRenderer::time)
        .Field("width", &TrailRenderer::width)
        .Field("color", &TrailRenderer::color)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Op("Clear", &TrailRenderer::Clear);
}

void TrailRenderer::Awake() {
    // Room for the points of a fast slide, so recording them allocates nothing.
    points_.value.reserve(TypicalPoints);
    Engine::Get().System<EffectsSystem>().Add(*this);
}
void TrailRenderer::OnDestroy() { Engine::Get().System<EffectsSystem>().Remove(*this); }

void TrailRenderer::Record(double now) {
    auto& points = points_.value;
    // Points are added in order of time, so the old ones are all in front: with time 0.5 and now
    // 10, one from 9.5 goes and one from 9.6 stays.
    const auto fresh = std::find_if(points.begin(), points.end(), [&](const Point& p) { return now - p.time < time; });
    points.erase(points.begin(), fresh);
    // Comes after the removal, so a trail that no longer emits still fades out.
    if (!emitting) return;
    const Vec3 here = transform().position();
    if (points.empty() || glm::distance(points.back().position, here) >= minVertexDistance) points.push_back({here, now});
}

} // namespace eng
