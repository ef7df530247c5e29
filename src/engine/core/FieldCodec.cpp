/*
 * Turns parsed JSON values into typed field values: numbers, texts, enumeration members, colours,
 * templates and object references. Each loader checks the JSON type first, reports a mismatch
 * through the load context's Fail, and then writes its out parameter. The lines after a Fail call
 * use the value as if the check had passed, so they depend on Fail not returning. Plain values are
 * complete when the loader returns, but object references are only queued with Defer and resolved
 * later. Remap serves the copying of objects, pointing a loaded handle at its counterpart.
 */
#include "engine/core/FieldCodec.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/core/TypeRegistry.h"

namespace eng::codec {

void LoadBool(bool& out, const Json& v, LoadContext& ctx) {
    if (!v.is_boolean()) ctx.Fail("expected true or false");
    out = v.get<bool>();
}

void LoadInt(int& out, const Json& v, LoadContext& ctx) {
    // A number written with a fraction part, even 3.0, is stored as floating point by the JSON
    // library and is refused here.
    if (!v.is_number_integer()) ctx.Fail("expected a whole number");
    const auto value = v.get<long long>();
    // The range is tested while the value is still wide; narrowing first would turn 2147483648
    // into -2147483648 and hide the overflow.
    if (value < INT32_MIN || value > INT32_MAX) ctx.Fail("number out of range");
    out = static_cast<int>(value);
}

void LoadByte(uint8_t& out, const Json& v, LoadContext& ctx) {
    if (!v.is_number_integer()) ctx.Fail("expected a whole number 0..255");
    const auto value = v.get<long long>();
    if (value < 0 || value > 255) ctx.Fail("expected a whole number 0..255");
    out = static_cast<uint8_t>(value);
}

void LoadDouble(double& out, const Json& v, LoadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number");
    out = v.get<double>();
}

void LoadFloat(float& out, const Json& v, LoadContext& ctx) {
    double d = 0;
    LoadDouble(d, v, ctx);
    out = static_cast<float>(d);
}

void LoadString(std::string& out, const Json& v, LoadContext& ctx) {
    if (!v.is_string()) ctx.Fail("expected a text");
    out = v.get<std::string>();
}

// Only a member's name is accepted, not its number, and the result is the plain int registered for
// that name under the given type.
void LoadEnum(int& out, std::type_index type, const Json& v, LoadContext& ctx) {
    const auto* members = Registry::Enum(type);
    if (!members) ctx.Fail("enumeration not registered");
    if (!v.is_string()) ctx.Fail("expected the name of a member");
    auto it = members->find(v.get<std::string>());
    if (it == members->end()) ctx.Fail("'" + v.get<std::string>() + "' is not a member");
    out = it->second;
}

// The caller must provide room for count floats; a list that is shorter or longer is refused
// before anything is written.
void LoadFloats(float* out, int count, const Json& v, LoadContext& ctx) {
    if (!v.is_array() || static_cast<int>(v.size()) != count)
        ctx.Fail("expected a list of " + std::to_string(count) + " numbers");
    for (int i = 0; i < count; ++i) LoadFloat(out[i], v[static_cast<size_t>(i)], ctx);
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

void LoadColor(Color& out, const Json& v, LoadContext& ctx) {
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        // Only lengths 7 and 9 pass, so the digits after '#' form whole pairs and s[i + 1] below
        // stays inside the text.
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#') ctx.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        float channels[4] = {1, 1, 1, 1};
        for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
            const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
            if (hi < 0 || lo < 0) ctx.Fail("bad hexadecimal colour '" + s + "'");
            // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, while alpha keeps its
            // initial 1 because there is no fourth pair.
            channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return;
    }
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) ctx.Fail("expected a colour [r, g, b] or [r, g, b, a]");
    float channels[4] = {1, 1, 1, 1};
    // List channels are taken as written, neither divided by 255 nor clamped; with three items
    // alpha stays 1.
    for (size_t i = 0; i < v.size(); ++i) LoadFloat(channels[i], v[i], ctx);
    out = {channels[0], channels[1], channels[2], channels[3]};
}

void LoadTemplate(Template& out, const Json& v, LoadContext& ctx) {
    // Cleared first, so a null value leaves an empty template rather than the previous one.
    out = {};
    if (v.is_null()) return;
    const Json* path = &v;
    if (v.is_object()) {
        // The key must be present before the lookup below, since indexing a const JSON object with
        // a missing key is undefined; a second key is refused too.
        if (!v.contains("template") || v.size() != 1) ctx.Fail("expected {\"template\": path}");
        path = &v["template"];
    }
    if (!path->is_string()) ctx.Fail("expected a template path");
    out = ctx.LoadTemplate(path->get<std::string>());
}

size_t ListSize(const Json& v, LoadContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected a list");
    return v.size();
}

// The index is not checked, so it must be below what ListSize returned for the same value.
const Json& ListItem(const Json& v, size_t index) { return v[index]; }

// Returns false for null and leaves out untouched; an empty text still counts as a path and
// returns true.
bool ReadPath(const Json& v, std::string& out, LoadContext& ctx, const char* what) {
    if (v.is_null()) return false;
    if (!v.is_string()) ctx.Fail(std::string("expected ") + what);
    out = v.get<std::string>();
    return true;
}

// False means the argument is an object or asset reference that the caller must load itself;
// arg.kind is already set by then.
bool LoadPlainArg(OpArg& arg, ArgKind kind, const Json& v, LoadContext& ctx) {
    arg.kind = kind;
    switch (kind) {
    case ArgKind::None: return true;
    case ArgKind::Bool: LoadBool(arg.b, v, ctx); return true;
    case ArgKind::Int: LoadInt(arg.i, v, ctx); return true;
    case ArgKind::Float: LoadFloat(arg.f, v, ctx); return true;
    case ArgKind::String: LoadString(arg.s, v, ctx); return true;
    case ArgKind::Object:
    case ArgKind::Asset: return false;
    }
    return false;
}

void SplitReference(const std::string& ref, std::string& path, std::string& type) {
    // The last colon separates the type: "A:B:C" gives path "A:B" and type "C", and without a
    // colon the type is empty.
    const size_t colon = ref.rfind(':');
    if (colon == std::string::npos) {
        path = ref;
        type.clear();
    } else {
        path = ref.substr(0, colon);
        type = ref.substr(colon + 1);
    }
}

Component* ComponentNamed(GameObject& object, const std::string& type, LoadContext& ctx) {
    const TypeInfo* info = Registry::Find(type);
    if (!info) ctx.Fail("unknown component type '" + type + "'");
    Component* c = object.GetComponent(*info);
    if (!c) ctx.Fail("object '" + object.name() + "' has no " + type);
    return c;
}

} // namespace eng::codec

namespace eng {

void FieldCodec<Handle<GameObject>>::Load(Handle<GameObject>& out, const Json& v, LoadContext& ctx) {
    out = nullptr;
    if (v.is_null()) return;
    if (!v.is_string()) ctx.Fail("expected a reference path");
    const std::string path = v.get<std::string>();
    if (path.find(':') != std::string::npos) ctx.Fail("an object reference names no component");
    Handle<GameObject>* target = &out;
    // The path is captured by value because the local ends with this call, but the handle by
    // address, so it must not move or be destroyed before the deferred step runs. Until then it
    // stays null.
    ctx.Defer([target, path](LoadContext& at) { *target = at.ResolveObject(path); });
}

void FieldCodec<std::vector<bool>>::Load(std::vector<bool>& out, const Json& v, LoadContext& ctx) {
    const size_t count = codec::ListSize(v, ctx);
    out.assign(count, false);
    for (size_t i = 0; i < count; ++i) {
        // std::vector<bool> packs its elements as bits and cannot supply the bool& LoadBool needs,
        // hence the local.
        bool flag = false;
        codec::LoadBool(flag, v[i], ctx);
        out[i] = flag;
    }
}

void FieldCodec<Handle<GameObject>>::Remap(Handle<GameObject>& h, const Remapper& map) {
    // A handle that yields no object is left as it is, so the map is never asked about null.
    if (GameObject* raw = h.Get()) h = map.MapObject(raw);
}

} // namespace eng
