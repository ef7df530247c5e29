#pragma once
// Plays an AnimatorController on its object. The animation system evaluates it once a frame,
// after the Updates and timed sequences: the current state's clip advances, its tracks are
// written, the events its time passed are called, and then the first transition of the state that
// may be taken is (at most one a frame). Switched off, or on an inactive object, it neither moves
// anything nor calls events. Switched off and on again it goes on where it was; an object shown
// again starts over in the default state, with the parameters at their starting values.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
public:
    std::shared_ptr<AnimatorController> controller;

    Animator() = default;
    // A copy plays its own controller from the start, on its own objects.
    Animator(const Animator& other) : Component(other), controller(other.controller) {}

    // Playing the current state changes nothing (code may ask for it every frame); another state
    // starts from its beginning. An unknown state is reported in the log and changes nothing.
    // Takes a view, so that a literal state name costs no copy.
    void Play(std::string_view state);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name);
    // Empty without a controller.
    const std::string& CurrentState();

    // One frame of play; the animation system calls it.
    void Evaluate(float dt);

    void Prepare();
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Sync();
    void Restart();
    void Enter(int state, double time);
    bool Run();
    bool FireEvents(double from, double to);
    void FollowTransition(double from);
    bool Holds(const AnimatorController::Transition& transition) const;
    int FindParameter(const std::string& name) const;
    const AnimationClip& clip() const { return *bound_->states[static_cast<size_t>(state_)].clip; }

    std::shared_ptr<AnimatorController> bound_; // the controller binding_ and params_ belong to
    AnimationBinding binding_;
    std::vector<bool> params_;
    int state_ = -1;
    double time_ = 0;
    double swept_ = -1; // events up to this state time have been called
    unsigned entries_ = 0; // grows on every state entry, so that a pass of events sees a change
};

} // namespace eng
