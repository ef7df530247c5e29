#include "engine/render/EffectsSystem.h"

#include "engine/core/Time.h"

namespace eng {

namespace {
// After the animation system (300), so that effects follow the animated pose.
[[maybe_unused]] const bool effectsSystemRegistered = RegisterSubsystem(400, [] { return std::make_unique<EffectsSystem>(); });
} // namespace

void EffectsSystem::AfterUpdate(float dt) {
    particles_.ForEach([dt](ParticleSystem& effect) {
        if (effect.isActiveAndEnabled()) effect.Simulate(dt);
    });
}

void EffectsSystem::EndFrame() {
    const double now = Time::time();
    trails_.ForEach([now](TrailRenderer& trail) {
        if (trail.isActiveAndEnabled()) trail.Record(now);
    });
}

} // namespace eng
