#pragma once
// The type registry: each component (and shared record) type describes itself once, by its
// scene-file name, its fields (for loading and for copying templates) and its public operations
// (for interface bindings and animation events). Nothing else reflects.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/JsonFwd.h"

namespace eng {

class Component;
class GameObject;
class LoadContext;
class Remapper;
struct Record;

// An operation's argument, as a binding or an animation event carries it.
enum class ArgKind { None, Bool, Int, Float, String, Object, Asset };
const char* ArgKindName(ArgKind kind);

struct OpArg {
    ArgKind kind = ArgKind::None;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    GameObject* object = nullptr;   // resolved by the caller, may be null
    std::shared_ptr<void> asset;    // resolved by the caller
};

namespace codec {
// The value of an operation argument of a plain kind (none, bool, int, float, string) into arg;
// false for the kinds whose content form differs between bindings and events (object, asset).
[[nodiscard]] bool LoadPlainArg(OpArg& arg, ArgKind kind, const Json& v, LoadContext& ctx);
} // namespace codec

struct FieldInfo {
    std::string name;
    std::function<void(void* self, const Json& value, LoadContext& ctx)> load;
    std::function<void(void* self, const Remapper& map)> remap; // references only
};

struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::type_index assetType = typeid(void); // for ArgKind::Asset
    std::function<void(void* self, const OpArg& arg)> call;
};

// Which lifecycle hooks a component type overrides.
enum Hook : unsigned { HookUpdate = 1, HookFixedUpdate = 2, HookLateUpdate = 4, HookTriggerStay = 8 };

struct TypeInfo {
    std::string name;
    std::type_index cpp = typeid(void);
    size_t index = 0; // the order types were registered in, from 0
    bool refs = false; // some field holds references, which a copy leads into itself
    bool isRecord = false;
    unsigned hooks = 0;
    std::vector<FieldInfo> fields;
    std::vector<OpInfo> ops;
    std::function<std::unique_ptr<Component>()> create;                      // components
    std::function<std::unique_ptr<Component>(const Component&)> clone;       // components
    std::function<std::shared_ptr<Record>()> createRecord;                   // records
    std::function<void*(Component&)> self;                                   // component -> T*
    std::function<void*(Record&)> recordSelf;                                // record -> T*
    // Optional: judges a component once its object is complete, as a mainstream engine validates a
    // component after deserialising it; may ctx.Fail, with ctx.key at the type's name.
    std::function<void(const Component&, LoadContext& ctx)> check;
    // Optional: readies a copy once its whole tree is copied and its references lead into it,
    // before the copy enters the scene, so that play does not build what a load can.
    std::function<void(Component&)> prepare;

    const FieldInfo* FindField(std::string_view field) const;
    // A type may hold operations of one name that differ by their argument: the first of the
    // name, or the one of the name taking that kind of argument.
    const OpInfo* FindOp(std::string_view op) const;
    const OpInfo* FindOp(std::string_view op, ArgKind arg) const;
};

class Registry {
public:
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    static TypeInfo& Add(TypeInfo info);
    static std::vector<const TypeInfo*> All();

    // Enumerations are read by member name.
    static void AddEnum(std::type_index type, std::map<std::string, int> members);
    static const std::map<std::string, int>* Enum(std::type_index type);
};

} // namespace eng

#include "engine/core/FieldCodec.h"
#include "engine/core/TypeBuilder.h"
