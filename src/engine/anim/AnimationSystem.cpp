#include "engine/anim/AnimationSystem.h"

namespace eng {

namespace {
// Effects (particles, trails) come after animation, so that they see the pose of the frame.
[[maybe_unused]] const bool animationSystemRegistered = RegisterSubsystem(300, [] { return std::make_unique<AnimationSystem>(); });
} // namespace

void AnimationSystem::AfterUpdate(float dt) {
    animators_.ForEach([dt](Animator& animator) {
        if (animator.isActiveAndEnabled() && !animator.gameObject().pendingDestroy()) animator.Evaluate(dt);
    });
}

} // namespace eng
