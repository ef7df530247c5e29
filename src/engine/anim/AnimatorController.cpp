/*
 * Reads a controller from JSON into parameters, states with their clips, and transitions,
 * replacing names with indices so that play needs no lookups to follow a transition. Parameters
 * and states come first because the default state and the transitions are resolved against those
 * lists. The field codec at the end loads a controller into a component's field and later tries it
 * against the object, so that a clip that does not fit is found at loading.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Json.h"
#include "engine/anim/AnimationBinding.h"
#include "engine/anim/JsonAsset.h"

namespace eng {

namespace {

// One empty clip, shared by the states that name none. It has no tracks, events or length, so a
// state's clip is never null and the animator can use it unchecked.
std::shared_ptr<const AnimationClip> NoClip() {
    static const auto empty = std::make_shared<const AnimationClip>();
    return empty;
}

void ReadParameters(AnimatorController& c, const Json& list, LoadContext& ctx) {
    if (!list.is_object()) ctx.Fail("expected {\"name\": true or false}");
    for (auto& [name, value] : list.items()) {
        ctx.key = "parameters." + name;
        // A parameter's position in this list is its identity: conditions store it, and the
        // animator keeps its values in the same order.
        AnimatorController::Parameter& p = c.parameters.emplace_back();
        p.name = name;
        codec::LoadBool(p.initial, value, ctx);
    }
}

void ReadStates(AnimatorController& c, const Json& list, LoadContext& ctx) {
    if (!list.is_object() || list.empty()) ctx.Fail("expected {\"name\": {\"clip\": path}} with at least one state");
    for (auto& [name, entry] : list.items()) {
        ctx.key = "states." + name;
        CheckKeys(entry, {"clip"}, ctx);
        AnimatorController::State& state = c.states.emplace_back();
        state.name = name;
        state.clip = NoClip();
        if (!entry.contains("clip")) continue;
        ctx.key += ".clip";
        std::string path;
        codec::LoadString(path, entry["clip"], ctx);
        // The cast is unchecked and rests on the type asked for in the same call.
        state.clip = std::static_pointer_cast<const AnimationClip>(ctx.LoadAsset(typeid(AnimationClip), path));
    }
}

int RequireState(const AnimatorController& c, const Json& v, LoadContext& ctx) {
    std::string name;
    codec::LoadString(name, v, ctx);
    const int state = c.FindState(name);
    if (state < 0) ctx.Fail("no state named '" + name + "'");
    return state;
}

// Conditions are stored as parameter index and wanted value, and the animator requires all of them
// to hold. Parameters must have been read before.
void ReadConditions(AnimatorController::Transition& t, const AnimatorController& c, const Json& when, LoadContext& ctx) {
    if (!when.is_object()) ctx.Fail("expected {\"parameter\": true or false}");
    const std::string at = ctx.key;
    for (auto& [name, value] : when.items()) {
        ctx.key = at + "." + name;
        const int p = c.FindParameter(name);
        if (p < 0) ctx.Fail("no parameter named '" + name + "'");
        bool wanted = false;
        codec::LoadBool(wanted, value, ctx);
        t.conditions.emplace_back(p, wanted);
    }
}

void ReadTransition(AnimatorController& c, const Json& entry, LoadContext& ctx) {
    CheckKeys(entry, {"from", "to", "when", "exitTime"}, ctx);
    const std::string at = ctx.key;
    ctx.key = at + ".from";
    const int from = RequireState(c, entry.value("from", Json()), ctx);
    ctx.key = at + ".to";
    AnimatorController::Transition t;
    t.to = RequireState(c, entry.value("to", Json()), ctx);
    if (entry.contains("when")) {
        ctx.key = at + ".when";
        ReadConditions(t, c, entry["when"], ctx);
    }
    if (entry.contains("exitTime")) {
        ctx.key = at + ".exitTime";
        codec::LoadBool(t.exitTime, entry["exitTime"], ctx);
    }
    ctx.key = at;
    // With neither, the animator would find nothing to wait for and leave the state on its first
    // evaluation. An exitTime of false with no conditions is refused as well.
    if (t.conditions.empty() && !t.exitTime) ctx.Fail("a transition needs conditions or an exit time");
    // The transition is filed under the state it leaves. File order is priority, since the
    // animator takes the first one that may be taken.
    c.states[static_cast<size_t>(from)].transitions.push_back(std::move(t));
}

[[maybe_unused]] const bool controllerAssetRegistered = RegisterJsonAsset<AnimatorController>();

} // namespace

// Returns the index of the first match, or -1, which callers must test before using it as an
// index.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

AnimatorController AnimatorController::Read(const Json& content, LoadContext& ctx) {
    ctx.key.clear();
    CheckKeys(content, {"parameters", "default", "states", "transitions"}, ctx);
    AnimatorController c;
    c.path = ctx.file;
    if (content.contains("parameters")) {
        ctx.key = "parameters";
        ReadParameters(c, content["parameters"], ctx);
    }
    ctx.key = "states";
    // Missing states or a missing default are passed on as null instead of being skipped, as a
    // controller cannot do without either; only parameters and transitions may be left out.
    ReadStates(c, content.value("states", Json()), ctx);
    ctx.key = "default";
    c.defaultState = RequireState(c, content.value("default", Json()), ctx);
    if (!content.contains("transitions")) return c;
    const Json& list = content["transitions"];
    ctx.key = "transitions";
    if (!list.is_array()) ctx.Fail("expected a list");
    for (size_t i = 0; i < list.size(); ++i) {
        ctx.key = ItemKey("transitions", i);
        ReadTransition(c, list[i], ctx);
    }
    return c;
}

void FieldCodec<std::shared_ptr<AnimatorController>>::Load(std::shared_ptr<AnimatorController>& out, const Json& v,
                                                            LoadContext& ctx) {
    // Cleared first, so a null value leaves the field without a controller.
    out = nullptr;
    if (v.is_null()) return;
    if (!v.is_string()) ctx.Fail("expected an asset path");
    out = std::static_pointer_cast<AnimatorController>(ctx.LoadAsset(typeid(AnimatorController), v.get<std::string>()));
    const std::shared_ptr<AnimatorController>* field = &out;
    // Binding looks up children and components, so the check is deferred until after the field is
    // read. It keeps the field's address, so the field must stay in place until then, and it reads
    // the field afresh. The binding itself is thrown away: only the error it may raise matters.
    ctx.Defer([field](LoadContext& at) {
        if (!*field) return;
        [[maybe_unused]] const AnimationBinding checked(**field, *at.ResolveObject("."), at.objectPath);
    });
}

} // namespace eng
