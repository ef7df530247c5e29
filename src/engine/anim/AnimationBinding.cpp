/*
 * Turns the names in a controller's clips into objects, components and operations once, at
 * construction, so that play works by index alone. The constructor runs a Binder over each state's
 * clip and stores one Track per clip track and one Call per clip event, in the clip's order, so an
 * index means the same in both. Pose samples the tracks and writes them; Fire makes one stored
 * call. The context's key moves along with the binding so that a failure names its entry. Clips
 * are held by plain pointer, so the controller's clips must outlive the binding.
 */
#include "engine/anim/AnimationBinding.h"

#include "engine/anim/JsonAsset.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace eng {

namespace {

// The kinds of operation an event's argument can reach, the closest first: a text names a
// text, an object below the animated one, or an asset.
std::vector<ArgKind> KindsFor(const Json& arg) {
    // The integer test must precede the general number test, which integers pass too: 3 may reach
    // an Int or a Float operation, 3.5 only a Float one. A list or an object gives no kinds, so
    // BindCall finds no match and fails.
    if (arg.is_null()) return {ArgKind::None};
    if (arg.is_boolean()) return {ArgKind::Bool};
    if (arg.is_number_integer()) return {ArgKind::Int, ArgKind::Float};
    if (arg.is_number()) return {ArgKind::Float};
    if (arg.is_string()) return {ArgKind::String, ArgKind::Object, ArgKind::Asset};
    return {};
}

GameObject* Below(GameObject& object, const std::string& path) {
    if (path.empty() || path == ".") return &object;
    Transform* t = object.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

// Relies on Fail throwing, since the result is dereferenced straight after it.
GameObject& RequireBelow(GameObject& object, const std::string& path, LoadContext& ctx) {
    GameObject* found = Below(object, path);
    if (!found) ctx.Fail("no object at '" + path + "' below the animated object");
    return *found;
}

// Setters are called only for a changed value, so a track resting on one value does not touch the
// transform every frame.
void WriteVector(TrackProperty property, const Vec3& v, Transform& t) {
    if (property == TrackProperty::Position && t.localPosition() != v) t.SetLocalPosition(v);
    if (property == TrackProperty::Scale && t.localScale() != v) t.SetLocalScale(v);
    if (property == TrackProperty::Rotation) {
        // Rotation keys are mixed as Euler angles and converted only here, so keys of 0 and 360
        // degrees give 180 halfway and make a full turn. Mixing quaternions would lose it.
        const Quat q = glm::normalize(QuatFromEuler(v));
        if (t.localRotation() != q) t.SetLocalRotation(q);
    }
}

// Starts from the target's present colour because an alpha track must leave red, green and blue
// alone. A colour track writes alpha as well, so when one target has both, the later track in the
// clip decides the alpha.
void WriteColor(TrackProperty property, const Vec4& v, ColorTarget& target) {
    Color c = target.GetColor();
    const Color before = c;
    if (property == TrackProperty::Alpha)
        c.a = v.x;
    else
        c = {v.x, v.y, v.z, v.w};
    if (c != before) target.SetColor(c);
}

} // namespace

// Binds the entries of one clip against one object. The caller sets the context's key to the entry
// before each call; the methods extend it and may leave it extended. It holds references only and
// lives for one turn of the constructor's loop.
class AnimationBinding::Binder {
public:
    Binder(GameObject& object, LoadContext& ctx) : object_(object), ctx_(ctx) {}

    Track BindTrack(const AnimationTrack& track) {
        const std::string at = ctx_.key;
        ctx_.key = at + ".path";
        Track bound{&RequireBelow(object_, track.path, ctx_), nullptr, nullptr};
        if (track.property == TrackProperty::Color || track.property == TrackProperty::Alpha) {
            bound.color = bound.target->GetComponent<ColorTarget>();
            if (!bound.color) ctx_.Fail("'" + bound.target->name() + "' has no component with a colour");
        }
        if (track.property == TrackProperty::Enabled) {
            bound.switched = FindComponent(*bound.target, track.component);
            ctx_.key = at + ".component";
            if (!bound.switched) ctx_.Fail("'" + bound.target->name() + "' has no " + track.component);
        }
        return bound;
    }

    Call BindCall(const AnimationEvent& event) {
        // Remembers the first operation that has the right name but does not take the argument,
        // purely to word the error below.
        const OpInfo* named = nullptr;
        for (auto& c : object_.components()) {
            const TypeInfo* type = Registry::Find(typeid(*c));
            if (!type) continue;
            // Components are tried in order, and the kinds within each. For the argument 3, a
            // Float operation on an earlier component therefore wins over an Int operation on a
            // later one.
            for (ArgKind kind : KindsFor(*event.arg))
                if (const OpInfo* op = type->FindOp(event.call, kind)) return MakeCall(type->self(*c), *op, *event.arg);
            if (!named) named = type->FindOp(event.call);
        }
        const std::string at = ctx_.key;
        ctx_.key = at + ".call";
        if (!named) ctx_.Fail("no component of the object has an operation '" + event.call + "'");
        ctx_.key = at + ".arg";
        const std::string wanted = named->arg == ArgKind::None ? "no argument"
                                                               : std::string("an argument of kind ") + ArgKindName(named->arg);
        ctx_.Fail("'" + event.call + "' takes " + wanted + ", not " + (event.arg->is_null() ? "none" : event.arg->dump()));
    }

private:
    static Component* FindComponent(GameObject& object, const std::string& typeName) {
        const TypeInfo* wanted = Registry::Find(std::string_view(typeName));
        // The test of wanted keeps an unregistered name from matching a component whose own type
        // is unregistered, as both lookups would give null.
        for (auto& c : object.components())
            if (wanted && Registry::Find(typeid(*c)) == wanted) return c.get();
        return nullptr;
    }

    Call MakeCall(void* self, const OpInfo& op, const Json& arg) {
        Call call{self, &op, {}, {}};
        ctx_.key += ".arg";
        // What is left after the plain kinds is an object or an asset. KindsFor offers those for
        // text only, so reading the argument as a string below is sound.
        if (codec::LoadPlainArg(call.arg, op.arg, arg, ctx_)) return call;
        if (op.arg == ArgKind::Object)
            call.object = &RequireBelow(object_, arg.get<std::string>(), ctx_);
        else
            call.arg.asset = LoadAsset(op, arg.get<std::string>());
        return call;
    }

    std::shared_ptr<void> LoadAsset(const OpInfo& op, const std::string& path) {
        try {
            return ctx_.LoadAsset(op.assetType, path);
        } catch (const LoadError& e) {
            // Reports a failure inside the asset again under this event's key, so the message
            // names both the clip entry and the cause.
            ctx_.Fail(std::string("asset '") + path + "': " + e.what());
        }
    }

    GameObject& object_;
    LoadContext& ctx_;
};

AnimationBinding::AnimationBinding(const AnimatorController& controller, GameObject& object,
                                   const std::string& objectPath) {
    states_.reserve(controller.states.size());
    for (const auto& state : controller.states) {
        const AnimationClip& clip = *state.clip;
        AssetContext ctx(Engine::Get().assets(), clip.path);
        ctx.objectPath = objectPath;
        Binder binder(object, ctx);
        // The reference stays valid while the clip is bound, as nothing else is added to states_
        // until the next turn.
        Bound& bound = states_.emplace_back();
        bound.clip = &clip;
        bound.tracks.reserve(clip.tracks.size());
        bound.calls.reserve(clip.events.size());
        for (size_t i = 0; i < clip.tracks.size(); ++i) {
            ctx.key = ItemKey("tracks", i);
            bound.tracks.push_back(binder.BindTrack(clip.tracks[i]));
        }
        for (size_t i = 0; i < clip.events.size(); ++i) {
            ctx.key = ItemKey("events", i);
            bound.calls.push_back(binder.BindCall(clip.events[i]));
        }
    }
}

// The state must be a valid index into the controller's states. Tracks are written in clip order,
// so of two that drive the same property of one object the later one shows.
void AnimationBinding::Pose(int state, float clipTime) const {
    const Bound& bound = states_[static_cast<size_t>(state)];
    for (size_t i = 0; i < bound.tracks.size(); ++i) {
        GameObject* target = bound.tracks[i].target.Get();
        if (!target) continue; // destroyed since: nothing left to drive
        const AnimationTrack& track = bound.clip->tracks[i];
        const Vec4 value = track.Sample(clipTime);
        if (track.property == TrackProperty::Active)
            target->SetActive(value.x > 0.5f);
        else if (track.property == TrackProperty::Enabled) {
            if (Component* switched = bound.tracks[i].switched.Get()) switched->SetEnabled(value.x > 0.5f);
        }
        else if (bound.tracks[i].color)
            WriteColor(track.property, value, *bound.tracks[i].color);
        else
            WriteVector(track.property, Vec3(value), target->transform());
    }
}

void AnimationBinding::Fire(int state, size_t event) {
    Call& call = states_[static_cast<size_t>(state)].calls[event];
    // The object is fetched from its handle at each call, not stored as a pointer when bound,
    // because it may be destroyed between binding and firing.
    if (call.op->arg == ArgKind::Object) call.arg.object = call.object.Get();
    call.op->call(call.self, call.arg);
}

} // namespace eng
