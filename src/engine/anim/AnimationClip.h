#pragma once
// A keyframed clip, read from content (for example anims/DeathHud/Show.clip.json):
//   {"length": 1.2, "loop": false,
//    "tracks": [{"path": "Panel", "property": "scale", "keys": [[0, [0, 0, 0]], [0.3, [1, 1, 1]]]}],
//    "events": [{"time": 1.2, "call": "DeathActiveButtons", "arg": 3}]}
// A track drives the animated object itself (no "path") or the object at a path below it:
// "position", "rotation" (Euler degrees) and "scale" are local and take 3 numbers, "active" takes
// true/false and holds from its key to the next, "color" (a colour) and "alpha" (a number) drive
// the object's ColorTarget, and "enabled" switches one component of the object, named by its type
// ("component": "BoxCollider"), on and off as "active" does the object. Keys lie in 0..length in increasing time; between keys values are
// interpolated linearly. An event calls the named operation on a component of the animated object
// when the clip's time passes it, with no argument or one: a number, true/false, or a text (a text,
// an object path below the animated object, or a content asset path, as the operation takes).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

namespace eng {

enum class TrackProperty { Position, Rotation, Scale, Active, Color, Alpha, Enabled };

struct AnimationTrack {
    std::string path;
    TrackProperty property = TrackProperty::Position;
    std::string component; // the type an "enabled" track switches
    std::vector<float> times;
    std::vector<Vec4> values; // xyz of a vector, rgba of a colour, x of an alpha or of active (0/1)

    Vec4 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string call;
    std::shared_ptr<const Json> arg; // a null value when the operation takes no argument
};

struct AnimationClip {
    std::string path;
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // in time order

    // Where in one pass of the clip a state that has played for stateTime seconds stands.
    float ClipTime(double stateTime) const;

    // Throws LoadError naming ctx.file and the key at fault.
    static AnimationClip Read(const Json& content, LoadContext& ctx);
};

} // namespace eng
