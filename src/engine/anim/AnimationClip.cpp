/*
 * Reads a clip from JSON and answers the two questions of playing it: where in a pass a state time
 * falls, and what value a track has there. Read takes the length first, because each key and event
 * time is checked against it. Each reader sets the context's key before it can fail, so an error
 * points at its entry. Reading leaves every track with at least one key and strictly rising times,
 * and Sample depends on both without checking.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/Json.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/JsonAsset.h"
#include "engine/core/FieldCodec.h"

namespace eng {

namespace {

constexpr std::pair<const char*, TrackProperty> PropertyNames[] = {
    {"position", TrackProperty::Position}, {"rotation", TrackProperty::Rotation},
    {"scale", TrackProperty::Scale},       {"active", TrackProperty::Active},
    {"color", TrackProperty::Color},       {"alpha", TrackProperty::Alpha},
    {"enabled", TrackProperty::Enabled},
};

// The properties that hold their value from one key to the next.
bool Switches(TrackProperty property) { return property == TrackProperty::Active || property == TrackProperty::Enabled; }

TrackProperty ReadProperty(const Json& v, LoadContext& ctx) {
    std::string name;
    codec::LoadString(name, v, ctx);
    for (auto& [known, property] : PropertyNames)
        if (name == known) return property;
    ctx.Fail("'" + name + "' is not a property a track can drive");
}

// Packs each kind of value into a Vec4, so that one Sample serves all properties. Unused parts are
// zero, and a switch is 1 for on and 0 for off in x.
Vec4 ReadValue(TrackProperty property, const Json& v, LoadContext& ctx) {
    switch (property) {
    case TrackProperty::Active:
    case TrackProperty::Enabled: {
        bool on = false;
        codec::LoadBool(on, v, ctx);
        return Vec4(on ? 1.0f : 0.0f, 0, 0, 0);
    }
    case TrackProperty::Color: {
        Color c;
        codec::LoadColor(c, v, ctx);
        return Vec4(c.r, c.g, c.b, c.a);
    }
    case TrackProperty::Alpha: {
        float a = 0;
        codec::LoadFloat(a, v, ctx);
        return Vec4(a, 0, 0, 0);
    }
    default: {
        Vec3 xyz;
        codec::LoadFloats(&xyz[0], 3, v, ctx);
        return Vec4(xyz, 0);
    }
    }
}

// Both ends are allowed: in a clip of length 1.5, the times 0 and 1.5 pass and 1.6 fails.
float ReadTime(const Json& v, float length, LoadContext& ctx) {
    float t = 0;
    codec::LoadFloat(t, v, ctx);
    if (t < 0 || t > length) ctx.Fail("time outside the clip (0.." + std::to_string(length) + ")");
    return t;
}

void ReadKeys(AnimationTrack& track, const Json& keys, float length, LoadContext& ctx) {
    if (!keys.is_array() || keys.empty()) ctx.Fail("expected a list of [time, value] keys");
    const std::string at = ctx.key;
    for (size_t i = 0; i < keys.size(); ++i) {
        ctx.key = at + "[" + std::to_string(i) + "]";
        const Json& key = keys[i];
        if (!key.is_array() || key.size() != 2) ctx.Fail("expected [time, value]");
        const float t = ReadTime(key[0], length, ctx);
        // Equal times are refused too: with keys at 0, 0.3 and 0.3 the third fails. Sample divides
        // by the gap between neighbouring keys, which must not be zero.
        if (!track.times.empty() && t <= track.times.back()) ctx.Fail("keys must be in increasing time");
        track.times.push_back(t);
        track.values.push_back(ReadValue(track.property, key[1], ctx));
    }
    ctx.key = at;
}

AnimationTrack ReadTrack(const Json& entry, float length, LoadContext& ctx) {
    CheckKeys(entry, {"path", "property", "component", "keys"}, ctx);
    const std::string at = ctx.key;
    AnimationTrack track;
    if (entry.contains("path")) {
        ctx.key = at + ".path";
        codec::LoadString(track.path, entry["path"], ctx);
    }
    ctx.key = at + ".property";
    if (!entry.contains("property")) ctx.Fail("every track needs a property");
    // The property must be known before the keys are read, since it decides the form of each key's
    // value.
    track.property = ReadProperty(entry["property"], ctx);
    ctx.key = at + ".component";
    if (track.property == TrackProperty::Enabled) {
        if (!entry.contains("component")) ctx.Fail("an enabled track names the component it switches");
        codec::LoadString(track.component, entry["component"], ctx);
    } else if (entry.contains("component")) {
        ctx.Fail("only an enabled track names a component");
    }
    ctx.key = at + ".keys";
    // Missing keys become a null value, which ReadKeys rejects just as it does an empty list.
    ReadKeys(track, entry.value("keys", Json()), length, ctx);
    ctx.key = at;
    return track;
}

AnimationEvent ReadEvent(const Json& entry, float length, LoadContext& ctx) {
    CheckKeys(entry, {"time", "call", "arg"}, ctx);
    const std::string at = ctx.key;
    AnimationEvent event;
    ctx.key = at + ".time";
    event.time = ReadTime(entry.value("time", Json()), length, ctx);
    ctx.key = at + ".call";
    codec::LoadString(event.call, entry.value("call", Json()), ctx);
    // The argument stays raw JSON because its meaning depends on the operation, which is found
    // only when the clip is bound to an object. A missing argument is stored as a null value, so
    // the pointer itself is never null.
    event.arg = std::make_shared<const Json>(entry.value("arg", Json()));
    ctx.key = at;
    return event;
}

// A missing list is valid and gives no items. The key is cleared at the end because the lists sit
// at the top level of the file.
template <class Item, class ReadItem>
std::vector<Item> ReadList(const Json& content, const char* name, float length, LoadContext& ctx, ReadItem read) {
    std::vector<Item> items;
    if (!content.contains(name)) return items;
    const Json& list = content[name];
    ctx.key = name;
    if (!list.is_array()) ctx.Fail("expected a list");
    for (size_t i = 0; i < list.size(); ++i) {
        ctx.key = ItemKey(name, i);
        items.push_back(read(list[i], length, ctx));
    }
    ctx.key.clear();
    return items;
}

[[maybe_unused]] const bool clipAssetRegistered = RegisterJsonAsset<AnimationClip>();

} // namespace

Vec4 AnimationTrack::Sample(float time) const {
    const auto next = std::upper_bound(times.begin(), times.end(), time);
    if (next == times.begin()) return values.front();
    const auto i = static_cast<size_t>(next - times.begin());
    // A time equal to a key's counts as past it, so a switch takes its new value exactly at the
    // key.
    if (next == times.end() || Switches(property)) return values[i - 1];
    const float along = (time - times[i - 1]) / (times[i] - times[i - 1]);
    return glm::mix(values[i - 1], values[i], along);
}

// With length 1.5, a state time of 4 gives 1 in a looping clip and 1.5, the end, in any other. The
// remainder needs a length above zero, which Read ensures for loops.
float AnimationClip::ClipTime(double stateTime) const {
    if (loop) return static_cast<float>(std::fmod(stateTime, static_cast<double>(length)));
    return static_cast<float>(std::min(stateTime, static_cast<double>(length)));
}

AnimationClip AnimationClip::Read(const Json& content, LoadContext& ctx) {
    ctx.key.clear();
    CheckKeys(content, {"length", "loop", "tracks", "events"}, ctx);
    AnimationClip clip;
    clip.path = ctx.file;
    ctx.key = "length";
    if (!content.contains("length")) ctx.Fail("every clip needs a length");
    codec::LoadFloat(clip.length, content["length"], ctx);
    // Zero is allowed for a clip that does not loop: its keys can then only lie at time 0, which
    // makes it a fixed pose.
    if (clip.length < 0) ctx.Fail("a clip cannot be shorter than nothing");
    if (content.contains("loop")) {
        ctx.key = "loop";
        codec::LoadBool(clip.loop, content["loop"], ctx);
        if (clip.loop && clip.length <= 0) ctx.Fail("a looping clip needs a length above zero");
    }
    clip.tracks = ReadList<AnimationTrack>(content, "tracks", clip.length, ctx, ReadTrack);
    clip.events = ReadList<AnimationEvent>(content, "events", clip.length, ctx, ReadEvent);
    // The animator fires events in list order, so they must be sorted by time; a stable sort keeps
    // events of equal time in file order. Bindings refer to events by index, so the list must not
    // be reordered later.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return clip;
}

} // namespace eng
