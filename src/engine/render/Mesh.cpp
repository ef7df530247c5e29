/*
 * Turns an asset path into a Mesh: a path under primitives/ becomes a single part without a file,
 * other paths are read as JSON. LoadMesh lists each path while its file is read, and Mesh::Read
 * checks a base against that list before it loads it. The readers share one LoadContext and set
 * its key as they go, so that a failure names the entry at fault.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/anim/JsonAsset.h"
#include "engine/core/FieldCodec.h"

namespace eng {

namespace {

constexpr const char* BuiltIn = "primitives/";
constexpr std::pair<const char*, Primitive> PrimitiveNames[] = {
    {"box", Primitive::Box},   {"sphere", Primitive::Sphere},   {"cylinder", Primitive::Cylinder},
    {"plane", Primitive::Plane}, {"capsule", Primitive::Capsule},
};

// Nothing is returned after Fail, so this counts on it to throw.
Primitive FindPrimitive(const std::string& name, LoadContext& ctx) {
    for (auto& [known, primitive] : PrimitiveNames)
        if (name == known) return primitive;
    ctx.Fail("'" + name + "' is not a primitive (box, sphere, cylinder, plane, capsule)");
}

// A missing key leaves out as it was, so a part without a scale keeps 1, 1, 1.
void ReadVector(Vec3& out, const Json& part, const char* key, const std::string& at, LoadContext& ctx) {
    if (!part.contains(key)) return;
    ctx.key = at + "." + key;
    codec::LoadFloats(&out[0], 3, part[key], ctx);
}

MeshPart ReadPart(const Json& entry, LoadContext& ctx) {
    CheckKeys(entry, {"primitive", "position", "rotation", "scale", "material"}, ctx);
    // A copy, because the reads below overwrite ctx.key and each builds its own key from this one.
    const std::string at = ctx.key;
    MeshPart part;
    ctx.key = at + ".primitive";
    std::string name;
    codec::LoadString(name, entry.value("primitive", Json()), ctx);
    part.primitive = FindPrimitive(name, ctx);
    ReadVector(part.position, entry, "position", at, ctx);
    ReadVector(part.rotation, entry, "rotation", at, ctx);
    ReadVector(part.scale, entry, "scale", at, ctx);
    if (entry.contains("material")) {
        ctx.key = at + ".material";
        FieldCodec<std::shared_ptr<Material>>::Load(part.material, entry["material"], ctx);
    }
    return part;
}

// The models being read, so that a model that starts from itself is an error, not an endless read.
std::vector<std::string>& ModelsInRead() {
    static std::vector<std::string> reading;
    return reading;
}

std::shared_ptr<void> LoadMesh(const std::filesystem::path& file, const std::string& path) {
    AssetContext ctx(Engine::Get().assets(), path);
    if (path.starts_with(BuiltIn)) {
        auto mesh = std::make_shared<Mesh>();
        mesh->path = path;
        MeshPart& part = mesh->parts.emplace_back();
        part.primitive = FindPrimitive(path.substr(std::char_traits<char>::length(BuiltIn)), ctx);
        return mesh;
    }
    std::vector<std::string>& reading = ModelsInRead();
    reading.push_back(path);
    // Takes the path off the list even when the read throws; left there, it would make a later
    // model based on it fail as starting from itself.
    struct Done {
        std::vector<std::string>& reading;
        ~Done() { reading.pop_back(); }
    } done{reading};
    return std::make_shared<Mesh>(Mesh::Read(ReadJsonFile(file), ctx));
}

[[maybe_unused]] const bool meshLoaderRegistered = Assets::RegisterLoader(typeid(Mesh), LoadMesh);

} // namespace

Mesh Mesh::Read(const Json& content, LoadContext& ctx) {
    ctx.key.clear();
    CheckKeys(content, {"base", "parts"}, ctx);
    Mesh mesh;
    mesh.path = ctx.file;
    if (content.contains("base")) {
        ctx.key = "base";
        const std::vector<std::string>& reading = ModelsInRead();
        const Json& basePath = content["base"];
        // If a starts from b and b from a, the list holds a and b by the time b is read, and b's
        // base is found in it.
        if (basePath.is_string() && std::find(reading.begin(), reading.end(), basePath.get<std::string>()) != reading.end())
            ctx.Fail("the model starts from itself");
        std::shared_ptr<Mesh> base;
        FieldCodec<std::shared_ptr<Mesh>>::Load(base, content["base"], ctx);
        // The parts are copied, so those added below do not reach the shared base; the materials
        // stay shared.
        mesh.parts = base->parts;
    }
    ctx.key = "parts";
    const Json& list = content.value("parts", Json());
    // An empty list will do when the base brought parts, but a missing one reads as null and fails
    // even then.
    if (!list.is_array() || (list.empty() && mesh.parts.empty())) ctx.Fail("expected a list of at least one part");
    for (size_t i = 0; i < list.size(); ++i) {
        ctx.key = ItemKey("parts", i);
        mesh.parts.push_back(ReadPart(list[i], ctx));
    }
    return mesh;
}

} // namespace eng
