#pragma once
// Reading field values from content and remapping references in copies, by the field's C++ type.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/Template.h"

namespace eng {

template <class T, class = void>
struct FieldCodec; // no reader for this field type: add one

namespace codec {
void LoadBool(bool& out, const Json& v, LoadContext& ctx);
void LoadInt(int& out, const Json& v, LoadContext& ctx);
void LoadByte(uint8_t& out, const Json& v, LoadContext& ctx);
void LoadFloat(float& out, const Json& v, LoadContext& ctx);
void LoadDouble(double& out, const Json& v, LoadContext& ctx);
void LoadString(std::string& out, const Json& v, LoadContext& ctx);
void LoadEnum(int& out, std::type_index type, const Json& v, LoadContext& ctx);
void LoadFloats(float* out, int count, const Json& v, LoadContext& ctx);
void LoadColor(Color& out, const Json& v, LoadContext& ctx);
void LoadTemplate(Template& out, const Json& v, LoadContext& ctx);
// Lists: the number of items (fails when the value is no list) and one item.
size_t ListSize(const Json& v, LoadContext& ctx);
const Json& ListItem(const Json& v, size_t index);
// A content path or reference: false for null, fails when the value is no text.
[[nodiscard]] bool ReadPath(const Json& v, std::string& out, LoadContext& ctx, const char* what);
// Splits "path:Type" into its parts; type is empty when not given.
void SplitReference(const std::string& ref, std::string& path, std::string& type);
// The component named by type on object (exact registered type name); fails when absent.
Component* ComponentNamed(GameObject& object, const std::string& type, LoadContext& ctx);
} // namespace codec

#define MUD_SIMPLE_CODEC(T, fn)                                                          \
    template <>                                                                          \
    struct FieldCodec<T> {                                                               \
        static void Load(T& out, const Json& v, LoadContext& ctx) { codec::fn(out, v, ctx); } \
        static constexpr bool HasRefs = false;                                           \
    };
MUD_SIMPLE_CODEC(bool, LoadBool)
MUD_SIMPLE_CODEC(int, LoadInt)
MUD_SIMPLE_CODEC(uint8_t, LoadByte)
MUD_SIMPLE_CODEC(float, LoadFloat)
MUD_SIMPLE_CODEC(double, LoadDouble)
MUD_SIMPLE_CODEC(std::string, LoadString)
MUD_SIMPLE_CODEC(Color, LoadColor)
MUD_SIMPLE_CODEC(Template, LoadTemplate)
#undef MUD_SIMPLE_CODEC

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Load(T& out, const Json& v, LoadContext& ctx) {
        int value = 0;
        codec::LoadEnum(value, typeid(T), v, ctx);
        out = static_cast<T>(value);
    }
    static constexpr bool HasRefs = false;
};

template <glm::length_t N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    static void Load(glm::vec<N, float, glm::defaultp>& out, const Json& v, LoadContext& ctx) {
        codec::LoadFloats(&out[0], N, v, ctx);
    }
    static constexpr bool HasRefs = false;
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Load(std::vector<T>& out, const Json& v, LoadContext& ctx) {
        const size_t count = codec::ListSize(v, ctx);
        out.clear();
        out.resize(count);
        for (size_t i = 0; i < count; ++i) FieldCodec<T>::Load(out[i], codec::ListItem(v, i), ctx);
    }
    static void Remap(std::vector<T>& list, const Remapper& map) {
        if constexpr (FieldCodec<T>::HasRefs)
            for (auto& item : list) FieldCodec<T>::Remap(item, map);
    }
    static constexpr bool HasRefs = FieldCodec<T>::HasRefs;
};

// Flags are packed in std::vector<bool>, whose elements are no bool&.
template <>
struct FieldCodec<std::vector<bool>> {
    static void Load(std::vector<bool>& out, const Json& v, LoadContext& ctx);
    static constexpr bool HasRefs = false;
};

template <>
struct FieldCodec<Handle<GameObject>> {
    static void Load(Handle<GameObject>& out, const Json& v, LoadContext& ctx);
    static void Remap(Handle<GameObject>& h, const Remapper& map);
    static constexpr bool HasRefs = true;
};

// A reference to a component: "path" (the first component of the field's type there) or "path:Type".
template <class T>
struct FieldCodec<Handle<T>, std::enable_if_t<!std::is_same_v<T, GameObject>>> {
    static void Load(Handle<T>& out, const Json& v, LoadContext& ctx) {
        out = nullptr;
        std::string ref;
        if (!codec::ReadPath(v, ref, ctx, "a reference path")) return;
        Handle<T>* target = &out;
        ctx.Defer([target, ref](LoadContext& at) {
            std::string path, type;
            codec::SplitReference(ref, path, type);
            GameObject* object = at.ResolveObject(path);
            T* c = type.empty() ? object->template GetComponent<T>()
                                : dynamic_cast<T*>(codec::ComponentNamed(*object, type, at));
            if (!c) at.Fail("'" + ref + "' has no component of the expected type");
            *target = c;
        });
    }
    static void Remap(Handle<T>& h, const Remapper& map) {
        if (T* raw = h.Get()) h = dynamic_cast<T*>(map.MapComponent(raw));
    }
    static constexpr bool HasRefs = true;
};

// Assets and shared records: a content path, loaded once for the whole run.
template <class T>
struct FieldCodec<std::shared_ptr<T>> {
    static void Load(std::shared_ptr<T>& out, const Json& v, LoadContext& ctx) {
        out = nullptr;
        std::string path;
        if (!codec::ReadPath(v, path, ctx, "an asset path")) return;
        out = std::static_pointer_cast<T>(ctx.LoadAsset(typeid(T), path));
    }
    static constexpr bool HasRefs = false;
};

} // namespace eng
