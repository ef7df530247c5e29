#pragma once
// A control's action as the scene file gives it: a named operation of a component of some object,
// with an optional argument.
//
//   {"target": "GameManager", "component": "GameManager", "call": "NextScene", "arg": 3}
//
// arg is a bool, a whole number, a number or a text as the operation takes it; {"object": path}
// for an object and {"asset": path} for an asset. A control that passes a value (a toggle its
// state, a scroll bar its position, an input field its text) hands it to the bindings that give no
// argument of their own. Everything is checked when the scene is read: an unknown target, type,
// operation or an argument the operation does not take is a load error naming file, object and key.
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace eng {

class Binding {
public:
    // Calls the operation if its target still exists; value is what the control passes.
    void Invoke(const OpArg& value = {}) const;

    GameObject* target() const { return target_.Get(); }

    void Load(const Json& entry, LoadContext& ctx, ArgKind passed);
    void Remap(const Remapper& map);

private:
    void ReadArg(const Json& arg, LoadContext& ctx);
    void ResolveTarget(const Json& entry, LoadContext& ctx);

    Handle<GameObject> target_;
    const TypeInfo* type_ = nullptr;
    const OpInfo* op_ = nullptr;
    OpArg arg_;                     // kind None: no argument of its own
    Handle<GameObject> argObject_;  // an object argument, weakly held
};

// A binding of a control that passes a value of type V.
template <class V>
struct ValueBinding : Binding {};

OpArg ArgOf(bool value);
OpArg ArgOf(float value);
OpArg ArgOf(const std::string& value);

// Runs a control's bindings in order. A binding may change the control, so the list is copied first.
void InvokeAll(std::vector<Binding> bindings);
template <class V>
void InvokeAll(std::vector<ValueBinding<V>> bindings, const V& value) {
    const OpArg arg = ArgOf(value);
    for (const auto& binding : bindings) binding.Invoke(arg);
}

template <>
struct FieldCodec<Binding> {
    static void Load(Binding& out, const Json& v, LoadContext& ctx) { out.Load(v, ctx, ArgKind::None); }
    static void Remap(Binding& b, const Remapper& map) { b.Remap(map); }
    static constexpr bool HasRefs = true;
};

template <class V>
struct FieldCodec<ValueBinding<V>> {
    // ArgOf names the kind of argument a value of type V makes.
    static void Load(ValueBinding<V>& out, const Json& v, LoadContext& ctx) { out.Load(v, ctx, ArgOf(V{}).kind); }
    static void Remap(ValueBinding<V>& b, const Remapper& map) { b.Remap(map); }
    static constexpr bool HasRefs = true;
};

} // namespace eng
