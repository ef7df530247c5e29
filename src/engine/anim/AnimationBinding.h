#pragma once
// A controller tied to one animated object: for every state, the objects its clip's tracks drive
// and the operations its events call. It is built when the animator's object enters the scene (and
// checked when a scene or template is read), so that a missing child or operation is a content
// error and never a silent no-op while playing.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ColorTarget.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

class AnimationBinding {
public:
    AnimationBinding() = default;
    // Throws LoadError naming the clip's file, objectPath and the key at fault.
    AnimationBinding(const AnimatorController& controller, GameObject& object, const std::string& objectPath);

    // Writes the pose of a state's clip at a time within the clip.
    void Pose(int state, float clipTime) const;
    // Calls the operation of one of a state's events.
    void Fire(int state, size_t event);

private:
    class Binder;
    struct Track {
        Handle<GameObject> target;
        ColorTarget* color = nullptr;     // for colour and alpha tracks
        Handle<Component> switched;       // for enabled tracks
    };
    struct Call {
        void* self = nullptr; // the component, as its registered type
        const OpInfo* op = nullptr;
        OpArg arg;
        Handle<GameObject> object; // for an object argument
    };
    struct Bound {
        const AnimationClip* clip = nullptr;
        std::vector<Track> tracks;
        std::vector<Call> calls;
    };
    std::vector<Bound> states_;
};

} // namespace eng
