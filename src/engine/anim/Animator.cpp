#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/LoadError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"

namespace eng {

MUD_COMPONENT(Animator) {
    t.Field("controller", &Animator::controller).Op("Play", &Animator::Play).Prepared(&Animator::Prepare);
}

// A copy binds its clips as it is made, so that an animator first woken or played in the middle
// of play (a shot, a panel shown at the win) builds nothing then. A clip that does not fit its
// object is reported where it is first used, as it always was.
void Animator::Prepare() {
    try {
        Sync();
    } catch (const LoadError&) {
    }
}

void Animator::Awake() {
    Engine::Get().System<AnimationSystem>().Add(*this);
    Sync();
}

void Animator::OnDisable() {
    if (!gameObject().activeInHierarchy()) Restart();
}

void Animator::OnDestroy() { Engine::Get().System<AnimationSystem>().Remove(*this); }

// The controller field may be set from code at any time: the binding follows it.
void Animator::Sync() {
    if (bound_ == controller) return;
    binding_ = controller ? AnimationBinding(*controller, gameObject(), gameObject().name()) : AnimationBinding();
    bound_ = controller;
    Restart();
}

void Animator::Restart() {
    params_.clear();
    state_ = -1;
    if (!bound_) return;
    for (const auto& p : bound_->parameters) params_.push_back(p.initial);
    Enter(bound_->defaultState, 0);
}

void Animator::Enter(int state, double time) {
    state_ = state;
    time_ = time;
    swept_ = -1;
    ++entries_;
}

void Animator::Play(std::string_view state) {
    Sync();
    const int found = bound_ ? bound_->FindState(state) : -1;
    if (found < 0) {
        Log::Warning("animator of '" + name() + "' has no state '" + std::string(state) + "' to play");
        return;
    }
    if (found != state_) Enter(found, 0);
}

int Animator::FindParameter(const std::string& name) const {
    const int found = bound_ ? bound_->FindParameter(name) : -1;
    if (found < 0) Log::Warning("animator of '" + this->name() + "' has no parameter '" + name + "'");
    return found;
}

void Animator::SetBool(const std::string& name, bool value) {
    Sync();
    if (const int p = FindParameter(name); p >= 0) params_[static_cast<size_t>(p)] = value;
}

bool Animator::GetBool(const std::string& name) {
    Sync();
    const int p = FindParameter(name);
    return p >= 0 && params_[static_cast<size_t>(p)];
}

const std::string& Animator::CurrentState() {
    static const std::string none;
    Sync();
    return state_ < 0 ? none : bound_->states[static_cast<size_t>(state_)].name;
}

void Animator::Evaluate(float dt) {
    Sync();
    if (state_ < 0) return;
    const double from = time_;
    time_ += dt;
    if (Run()) FollowTransition(from);
}

// Poses the current state and calls the events passed since the last call; false when an event
// left the state or switched the animator off.
bool Animator::Run() {
    binding_.Pose(state_, clip().ClipTime(time_));
    const double from = swept_;
    swept_ = time_;
    return FireEvents(from, time_);
}

// Events whose time falls in (from, to]; a looping clip's events come again on every pass.
bool Animator::FireEvents(double from, double to) {
    const AnimationClip& c = clip();
    if (c.events.empty()) return true;
    const int state = state_;
    const unsigned entry = entries_;
    const double length = c.length;
    const double firstPass = c.loop ? std::max(0.0, std::floor(from / length)) : 0;
    const double lastPass = c.loop ? std::floor(to / length) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (size_t i = 0; i < c.events.size(); ++i) {
            const double at = pass * length + c.events[i].time;
            if (at <= from || at > to) continue;
            binding_.Fire(state, i);
            if (entries_ != entry || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

bool Animator::Holds(const AnimatorController::Transition& transition) const {
    for (auto [parameter, wanted] : transition.conditions)
        if (params_[static_cast<size_t>(parameter)] != wanted) return false;
    return true;
}

// Takes the first transition of the current state that may be taken after an advance from the
// state time `from`. Leaving at the clip's end carries the part of the frame after the end into
// the next state.
void Animator::FollowTransition(double from) {
    const AnimationClip& c = clip();
    for (const auto& t : bound_->states[static_cast<size_t>(state_)].transitions) {
        if (!Holds(t)) continue;
        double exit = time_;
        if (t.exitTime) {
            if (c.loop && std::floor(time_ / c.length) <= std::floor(from / c.length)) continue;
            if (!c.loop && time_ < c.length) continue;
            exit = c.loop ? std::floor(time_ / c.length) * c.length : (from < c.length ? c.length : time_);
        }
        Enter(t.to, time_ - exit);
        Run();
        return;
    }
}

} // namespace eng
