/*
 * Turns a binding entry of a scene file into a call on a component, and makes that call when the
 * control acts. Load finds the component type and the operation by name, then checks the argument
 * against the operation. Target and object argument are paths, so their lookup is handed to
 * ctx.Defer and ends in handles. Invoke resolves these handles again on each call, so an object
 * gone since loading turns the call into nothing or its argument into null.
 */
#include "engine/ui/Binding.h"

#include "engine/core/Json.h"
#include "engine/core/Component.h"

namespace eng {

namespace {

// A whole number passes as Int and as Float, while 3.5 passes as Float alone.
bool Accepts(ArgKind kind, const Json& arg) {
    switch (kind) {
    case ArgKind::None: return false;
    case ArgKind::Bool: return arg.is_boolean();
    case ArgKind::Int: return arg.is_number_integer();
    case ArgKind::Float: return arg.is_number();
    case ArgKind::String: return arg.is_string();
    // The size check refuses extra keys: {"object": "A", "x": 1} is no object argument.
    case ArgKind::Object: return arg.is_object() && arg.size() == 1 && arg.contains("object") && arg["object"].is_string();
    case ArgKind::Asset: return arg.is_object() && arg.size() == 1 && arg.contains("asset") && arg["asset"].is_string();
    }
    return false;
}

std::string Takes(const OpInfo& op) {
    if (op.arg == ArgKind::None) return "'" + op.name + "' takes no argument";
    if (op.arg == ArgKind::Object) return "'" + op.name + "' takes an object argument {\"object\": path}";
    if (op.arg == ArgKind::Asset) return "'" + op.name + "' takes an asset argument {\"asset\": path}";
    // The article comes in two pieces: "a" is followed by "n " for Int and by a plain space for
    // the other kinds.
    return "'" + op.name + "' takes a" + (op.arg == ArgKind::Int ? "n " : " ") + ArgKindName(op.arg) + " argument";
}

// The kinds of operation an argument as a binding gives it can reach, the closest first.
std::vector<ArgKind> KindsFor(const Json& arg) {
    if (arg.is_boolean()) return {ArgKind::Bool};
    // Tested before is_number, which holds for whole numbers too: 3 tries an Int operation first
    // and then a Float one.
    if (arg.is_number_integer()) return {ArgKind::Int, ArgKind::Float};
    if (arg.is_number()) return {ArgKind::Float};
    if (arg.is_string()) return {ArgKind::String};
    if (Accepts(ArgKind::Object, arg)) return {ArgKind::Object};
    if (Accepts(ArgKind::Asset, arg)) return {ArgKind::Asset};
    // Null, arrays and other objects fit no kind, so Overload finds nothing and Load falls back to
    // the name alone.
    return {};
}

// Of the operations of one name, the one the binding's own argument fits; with none given, the
// plain one, else the one taking what the control passes. Null when none fits.
const OpInfo* Overload(const TypeInfo& type, const std::string& call, const Json& entry, ArgKind passed) {
    // None stands before the passed kind, so a toggle's binding prefers an operation without
    // argument over one taking its bool.
    const std::vector<ArgKind> kinds = entry.contains("arg") ? KindsFor(entry["arg"]) : std::vector{ArgKind::None, passed};
    for (ArgKind kind : kinds)
        if (const OpInfo* op = type.FindOp(call, kind)) return op;
    return nullptr;
}

std::string RequiredText(const Json& entry, const char* key, LoadContext& ctx) {
    // The read below relies on Fail not returning, as it takes the key to be there and to hold a
    // string.
    if (!entry.contains(key) || !entry[key].is_string()) ctx.Fail(std::string("expected \"") + key + "\": a name");
    return entry[key].get<std::string>();
}

} // namespace

OpArg ArgOf(bool value) {
    OpArg arg;
    arg.kind = ArgKind::Bool;
    arg.b = value;
    return arg;
}

OpArg ArgOf(float value) {
    OpArg arg;
    arg.kind = ArgKind::Float;
    arg.f = value;
    return arg;
}

OpArg ArgOf(const std::string& value) {
    OpArg arg;
    arg.kind = ArgKind::String;
    arg.s = value;
    return arg;
}

void InvokeAll(std::vector<Binding> bindings) {
    for (const auto& binding : bindings) binding.Invoke();
}

void Binding::Invoke(const OpArg& value) const {
    GameObject* target = target_.Get();
    if (!target) return;
    // Looked up at each call instead of kept as a pointer, so a component removed since loading
    // just ends the call.
    Component* component = target->GetComponent(*type_);
    if (!component) return;
    // Without an argument of its own, the binding forwards the control's value, even to an
    // operation that takes none.
    if (arg_.kind == ArgKind::None) return op_->call(type_->self(*component), value);
    // A copy, since Invoke is const and the object pointer must be fresh: loading fills argObject_
    // and never arg_.object.
    OpArg own = arg_;
    own.object = argObject_.Get();
    op_->call(type_->self(*component), own);
}

void Binding::Load(const Json& entry, LoadContext& ctx, ArgKind passed) {
    *this = Binding{};
    if (!entry.is_object()) ctx.Fail("expected {\"target\", \"component\", \"call\"} with an optional \"arg\"");
    // Each step below sets ctx.key to the entry's key plus the part it checks, so an error names
    // the exact place; the old key is put back at the end.
    const std::string at = ctx.key;
    for (auto& [key, value] : entry.items()) {
        ctx.key = at + "." + key;
        if (key != "target" && key != "component" && key != "call" && key != "arg") ctx.Fail("unknown key");
    }
    ctx.key = at + ".component";
    const std::string typeName = RequiredText(entry, "component", ctx);
    type_ = Registry::Find(typeName);
    if (!type_ || type_->isRecord) ctx.Fail("unknown component type '" + typeName + "'");
    ctx.key = at + ".call";
    const std::string call = RequiredText(entry, "call", ctx);
    // Must come before ReadArg, which judges the argument by op_->arg.
    op_ = Overload(*type_, call, entry, passed);
    // Example: "arg" is true but the operation takes an Int. Overload gives null, the lookup by
    // name finds the operation, and ReadArg then fails with what it takes.
    if (!op_) op_ = type_->FindOp(call); // to say what it takes
    if (!op_) ctx.Fail(typeName + " has no operation '" + call + "'");
    ctx.key = at + ".arg";
    // With no "arg", the operation must take nothing or exactly the kind passed: a control passing
    // a Bool cannot drive a Float operation.
    if (entry.contains("arg"))
        ReadArg(entry["arg"], ctx);
    else if (op_->arg != ArgKind::None && op_->arg != passed)
        ctx.Fail(Takes(*op_) + (passed == ArgKind::None ? "" : std::string(", and the control passes a ") + ArgKindName(passed)));
    ctx.key = at + ".target";
    ResolveTarget(entry, ctx);
    ctx.key = at;
}

void Binding::ReadArg(const Json& arg, LoadContext& ctx) {
    if (!Accepts(op_->arg, arg)) ctx.Fail(Takes(*op_) + ", not " + arg.dump());
    if (codec::LoadPlainArg(arg_, op_->arg, arg, ctx)) return;
    if (op_->arg == ArgKind::Object) {
        const std::string path = arg["object"].get<std::string>();
        // The deferred step keeps this, so the binding must stay at its address until that step
        // has run; the path is copied and needs no entry.
        ctx.Defer([this, path](LoadContext& where) { argObject_ = where.ResolveObject(path); });
    } else {
        arg_.asset = ctx.LoadAsset(op_->assetType, arg["asset"].get<std::string>());
    }
}

void Binding::ResolveTarget(const Json& entry, LoadContext& ctx) {
    const std::string path = RequiredText(entry, "target", ctx);
    ctx.Defer([this, path](LoadContext& where) {
        GameObject* object = where.ResolveObject(path);
        // Called for its check alone, as the result is dropped; the target is stored after it.
        codec::ComponentNamed(*object, type_->name, where);
        target_ = object;
    });
}

void Binding::Remap(const Remapper& map) {
    // Handles that no longer resolve are left as they are; type, operation and plain argument do
    // not depend on the object tree.
    if (GameObject* target = target_.Get()) target_ = map.MapObject(target);
    if (GameObject* object = argObject_.Get()) argObject_ = map.MapObject(object);
}

} // namespace eng
