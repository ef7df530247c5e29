#pragma once
// Advances the particle effects once a frame after animation, and lets the trails record where
// their objects ended the frame, after every step that may move them.
#include "engine/anim/Roster.h"
#include "engine/core/Subsystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace eng {

class EffectsSystem : public Subsystem {
public:
    void Add(ParticleSystem& effect) { particles_.Add(effect); }
    void Remove(ParticleSystem& effect) { particles_.Remove(effect); }
    void Add(TrailRenderer& trail) { trails_.Add(trail); }
    void Remove(TrailRenderer& trail) { trails_.Remove(trail); }

    void AfterUpdate(float dt) override;
    void EndFrame() override;

private:
    Roster<ParticleSystem> particles_;
    Roster<TrailRenderer> trails_;
};

} // namespace eng
