#pragma once
// A part of the engine that the frame loop drives besides the components (physics, animation,
// audio). Each registers a factory once; every Engine then owns one instance of each, in order.
#include <functional>
#include <memory>

namespace eng {

class GameObject;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void FixedStep(float /*dt*/) {}   // after the FixedUpdates of one physics step
    virtual void AfterUpdate(float /*dt*/) {} // after the Updates and timed sequences of a frame
    virtual void EndFrame() {}                // after the frame's deferred destruction
    virtual void SceneUnloaded() {}           // the old scene is gone, the new one not yet built
};

using SubsystemFactory = std::function<std::unique_ptr<Subsystem>()>;
// Lower order runs first in every phase.
bool RegisterSubsystem(int order, SubsystemFactory factory);

} // namespace eng
