#pragma once
// Evaluates every animator once a frame, after the Updates and timed sequences and before the
// LateUpdates, in the order the animators entered the scene.
#include "engine/anim/Animator.h"
#include "engine/anim/Roster.h"
#include "engine/core/Subsystem.h"

namespace eng {

class AnimationSystem : public Subsystem {
public:
    void Add(Animator& animator) { animators_.Add(animator); }
    void Remove(Animator& animator) { animators_.Remove(animator); }
    void AfterUpdate(float dt) override;

private:
    Roster<Animator> animators_;
};

} // namespace eng
