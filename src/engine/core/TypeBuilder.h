#pragma once
// How a type describes itself. In the type's .cpp file:
//
//   MUD_COMPONENT(GameManager) {
//       t.Field("actualLevel", &GameManager::actualLevel)
//        .Op("WinGame", &GameManager::WinGame);
//   }
//
// A base class that carries fields gives them to its subclasses through a static template
// `template <class T> static void Reflect(TypeBuilder<T>& t)` that each subclass calls.
#include <string>
#include <string_view>
#include <type_traits>

namespace eng {

class Collider;
class Component;

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class C>
    TypeBuilder& Field(std::string name, F C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        return FieldAt(std::move(name), [member](T& self) -> F& { return self.*member; });
    }

    // A field whose value is checked against the rest of its object once every object of the file
    // exists, so later entries (a scene overriding its base) are seen: check(self, ctx) may Fail.
    template <class F, class C, class Check>
    TypeBuilder& Field(std::string name, F C::*member, Check check) {
        Field(std::move(name), member);
        FieldInfo& f = info_.fields.back();
        f.load = [load = std::move(f.load), check](void* self, const Json& v, LoadContext& ctx) {
            load(self, v, ctx);
            ctx.Defer([self, check](LoadContext& at) { check(*static_cast<T*>(self), at); });
        };
        return *this;
    }

    // A field reached through an accessor `F& (T&)`, e.g. one element of an array member that
    // scene files name on its own.
    template <class Access>
    TypeBuilder& FieldAt(std::string name, Access access) {
        using F = std::remove_reference_t<std::invoke_result_t<Access&, T&>>;
        FieldInfo f;
        f.name = std::move(name);
        f.load = [access](void* self, const Json& v, LoadContext& ctx) {
            FieldCodec<F>::Load(access(*static_cast<T*>(self)), v, ctx);
        };
        if constexpr (FieldCodec<F>::HasRefs) {
            f.remap = [access](void* self, const Remapper& map) {
                FieldCodec<F>::Remap(access(*static_cast<T*>(self)), map);
            };
            info_.refs = true;
        }
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // A check of the whole component, once its object is complete: built from its scene with every
    // field and reference, or given the fields a level sets on it afterwards. check(self, ctx) may
    // Fail; ctx.key names the type, and FailAt names one of its fields.
    template <class Check>
    TypeBuilder& Checked(Check check) {
        info_.check = [check](const Component& c, LoadContext& ctx) { check(static_cast<const T&>(c), ctx); };
        return *this;
    }

    // Readies each copy of the component (a scene's or a template's) once its tree is complete.
    template <class Prepare>
    TypeBuilder& Prepared(Prepare prepare) {
        info_.prepare = [prepare](Component& c) { std::invoke(prepare, static_cast<T&>(c)); };
        return *this;
    }

    template <class C>
    TypeBuilder& Op(std::string name, void (C::*fn)()) {
        return Add(std::move(name), ArgKind::None, [fn](T& t, const OpArg&) { (t.*fn)(); });
    }
    template <class C>
    TypeBuilder& Op(std::string name, void (C::*fn)(bool)) {
        return Add(std::move(name), ArgKind::Bool, [fn](T& t, const OpArg& a) { (t.*fn)(a.b); });
    }
    template <class C>
    TypeBuilder& Op(std::string name, void (C::*fn)(int)) {
        return Add(std::move(name), ArgKind::Int, [fn](T& t, const OpArg& a) { (t.*fn)(a.i); });
    }
    template <class C>
    TypeBuilder& Op(std::string name, void (C::*fn)(float)) {
        return Add(std::move(name), ArgKind::Float, [fn](T& t, const OpArg& a) { (t.*fn)(a.f); });
    }
    template <class C>
    TypeBuilder& Op(std::string name, void (C::*fn)(const std::string&)) {
        return Add(std::move(name), ArgKind::String, [fn](T& t, const OpArg& a) { (t.*fn)(a.s); });
    }
    template <class C>
    TypeBuilder& Op(std::string name, void (C::*fn)(std::string_view)) {
        return Add(std::move(name), ArgKind::String, [fn](T& t, const OpArg& a) { (t.*fn)(a.s); });
    }
    template <class C>
    TypeBuilder& Op(std::string name, void (C::*fn)(GameObject*)) {
        return Add(std::move(name), ArgKind::Object, [fn](T& t, const OpArg& a) { (t.*fn)(a.object); });
    }
    template <class C, class A>
    TypeBuilder& Op(std::string name, void (C::*fn)(std::shared_ptr<A>)) {
        TypeBuilder& b = Add(std::move(name), ArgKind::Asset, [fn](T& t, const OpArg& a) {
            (t.*fn)(std::static_pointer_cast<A>(a.asset));
        });
        info_.ops.back().assetType = typeid(A);
        return b;
    }

    // Enumerations used by this type's fields, by member name.
    template <class E>
    TypeBuilder& Enum(std::map<std::string, E> members) {
        std::map<std::string, int> values;
        for (auto& [n, v] : members) values[n] = static_cast<int>(v);
        Registry::AddEnum(typeid(E), std::move(values));
        return *this;
    }

private:
    template <class Fn>
    TypeBuilder& Add(std::string name, ArgKind kind, Fn fn) {
        OpInfo op;
        op.name = std::move(name);
        op.arg = kind;
        op.call = [fn](void* self, const OpArg& a) { fn(*static_cast<T*>(self), a); };
        info_.ops.push_back(std::move(op));
        return *this;
    }
    TypeInfo& info_;
};

template <class T>
unsigned HooksOf() {
    unsigned hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= HookUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) hooks |= HookFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= HookLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), void (Component::*)(Collider&)>)
        hooks |= HookTriggerStay;
    return hooks;
}

template <class T>
bool RegisterComponent(const char* name, void (*describe)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = name;
    info.cpp = typeid(T);
    info.hooks = HooksOf<T>();
    if constexpr (!std::is_abstract_v<T>) {
        info.create = [] { return std::unique_ptr<Component>(new T()); };
        info.clone = [](const Component& c) { return std::unique_ptr<Component>(new T(static_cast<const T&>(c))); };
    }
    info.self = [](Component& c) -> void* { return static_cast<T*>(&c); };
    TypeInfo& added = Registry::Add(std::move(info));
    TypeBuilder<T> builder(added);
    describe(builder);
    return true;
}

template <class T>
bool RegisterRecord(const char* name, void (*describe)(TypeBuilder<T>&)) {
    TypeInfo info;
    info.name = name;
    info.cpp = typeid(T);
    info.isRecord = true;
    info.createRecord = [] { return std::shared_ptr<Record>(std::make_shared<T>()); };
    info.recordSelf = [](Record& r) -> void* { return static_cast<T*>(&r); };
    TypeInfo& added = Registry::Add(std::move(info));
    TypeBuilder<T> builder(added);
    describe(builder);
    return true;
}

} // namespace eng

#define MUD_REGISTER_AS(Kind, Type, Name)                                                   \
    static void MudDescribe_##Type(::eng::TypeBuilder<Type>& t);                            \
    [[maybe_unused]] static const bool mudRegistered_##Type =                               \
        ::eng::Register##Kind<Type>(Name, &MudDescribe_##Type);                             \
    static void MudDescribe_##Type([[maybe_unused]] ::eng::TypeBuilder<Type>& t)

// Registers a component type under its class name (the name scene files use).
#define MUD_COMPONENT(Type) MUD_REGISTER_AS(Component, Type, #Type)
#define MUD_COMPONENT_NAMED(Type, Name) MUD_REGISTER_AS(Component, Type, Name)
// Registers a shared record type (loaded from content/records/*.json).
#define MUD_RECORD(Type) MUD_REGISTER_AS(Record, Type, #Type)
