/*
 * Keeps the program's type descriptions and enumerations in one set of tables and looks them up by
 * name or by C++ type. A description is moved in through Add, which hands back the stored object
 * so that the caller can go on filling in its fields and operations. Later lookups return pointers
 * to that same heap object, and nothing here removes one.
 */
#include "engine/core/TypeRegistry.h"

#include <stdexcept>
#include <unordered_map>

namespace eng {

namespace {
// Every component and field read from content looks its type up here: hashed, by the name the
// type keeps (it lives as long as the program). byName keeps them in name order for All().
struct Tables {
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName;
    std::unordered_map<std::string_view, TypeInfo*> byNameHashed;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::type_index, std::map<std::string, int>> enums;
};
Tables& tables() {
    // Built on first use, because registrations run from static initialisers in other source
    // files, whose order is not fixed.
    static Tables t;
    return t;
}
} // namespace

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Bool: return "bool";
    case ArgKind::Int: return "int";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Object: return "object";
    case ArgKind::Asset: return "asset";
    }
    return "?";
}

// The result points into the fields vector, so adding a field may invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view op) const {
    for (auto& o : ops)
        if (o.name == op) return &o;
    return nullptr;
}

const OpInfo* TypeInfo::FindOp(std::string_view op, ArgKind arg) const {
    for (auto& o : ops)
        if (o.name == op && o.arg == arg) return &o;
    return nullptr;
}

const TypeInfo* Registry::Find(std::string_view name) {
    auto& t = tables();
    auto it = t.byNameHashed.find(name);
    return it == t.byNameHashed.end() ? nullptr : it->second;
}

const TypeInfo* Registry::Find(std::type_index type) {
    auto& t = tables();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

TypeInfo& Registry::Add(TypeInfo info) {
    auto& t = tables();
    // Refused before any table changes.
    if (t.byName.count(info.name)) throw std::logic_error("component type registered twice: " + info.name);
    // Read before byName grows, so the first type gets 0 and the third gets 2.
    info.index = t.byName.size();
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* raw = owned.get();
    t.byType[raw->cpp] = raw;
    // The key is a view of the stored object's own name, so it is taken after the move into owned,
    // and that name must not change afterwards.
    t.byNameHashed.emplace(raw->name, raw);
    t.byName.emplace(raw->name, std::move(owned));
    return *raw;
}

std::vector<const TypeInfo*> Registry::All() {
    std::vector<const TypeInfo*> all;
    for (auto& [name, info] : tables().byName) all.push_back(info.get());
    return all;
}

void Registry::AddEnum(std::type_index type, std::map<std::string, int> members) {
    tables().enums[type] = std::move(members);
}

const std::map<std::string, int>* Registry::Enum(std::type_index type) {
    auto& e = tables().enums;
    auto it = e.find(type);
    return it == e.end() ? nullptr : &it->second;
}

} // namespace eng
