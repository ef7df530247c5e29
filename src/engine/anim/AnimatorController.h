#pragma once
// A state machine of clips, read from content (for example anims/DeathHud.controller.json):
//   {"parameters": {"Action": false},
//    "default": "Idle",
//    "states": {"Idle": {"clip": "anims/Player/Idle.clip.json"}, "Slide": {"clip": "..."}, "Empty": {}},
//    "transitions": [{"from": "Idle", "to": "Slide", "when": {"Action": true}},
//                    {"from": "Stunned", "to": "Idle", "exitTime": true}]}
// Parameters are bools with their starting values. A transition is taken when all its conditions
// hold and, with "exitTime", when its state's clip reaches its end (a looping clip: the end of a
// pass). The first transition of a state that may be taken wins. A state without a clip lasts no
// time and drives nothing.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/FieldCodec.h"

namespace eng {

class AnimatorController {
public:
    struct Parameter {
        std::string name;
        bool initial = false;
    };
    struct Transition {
        int to = 0;
        std::vector<std::pair<int, bool>> conditions; // parameter index, value it must have
        bool exitTime = false;
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        std::vector<Transition> transitions;
    };

    std::string path;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    int defaultState = 0;

    int FindState(std::string_view name) const;     // -1 when absent
    int FindParameter(std::string_view name) const; // -1 when absent

    // Throws LoadError naming ctx.file and the key at fault.
    static AnimatorController Read(const Json& content, LoadContext& ctx);
};

// A controller read into a component's field from a scene or template is also checked against the
// object it will animate, once every object of that file exists: a clip that names a missing child
// or an operation that no component of the object has stops the load there.
template <>
struct FieldCodec<std::shared_ptr<AnimatorController>> {
    static void Load(std::shared_ptr<AnimatorController>& out, const Json& v, LoadContext& ctx);
    static constexpr bool HasRefs = false;
};

} // namespace eng
