#pragma once
// Builds objects from content files, and checks them once they are complete.
//
// A scene file: {"base": "level-base", "objects": [object...]}. An object:
//   {"name", "tag", "layer", "active", "static", "position", "rotation" (Euler degrees), "scale",
//    "template": "tiles/mud" (start from a copy of that template),
//    "components": {"Type": {field: value}, "AudioSource": [{...}, {...}] (several of a type)},
//      where "enabled": false among the values switches the component off (a type with a
//      field of that name reads it as that field instead),
//    "children": [object...]}
// An entry with "override": true names an object by path ("Canvas/HUD/txCoin") built earlier
// (by the base scene, or by the template it was copied from when inside "children") and changes
// only what it gives; "remove": true takes it away.
// References name objects by path from the scene's roots ("Canvas/HUD/txCoin", with ":Type" for
// one of its components); "." is the object being read and "./A/B" a path below it. Inside a
// template, paths start at the template's root.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace eng {

class Engine;
class GameObject;

class SceneLoader {
public:
    // A scene file (and its bases) as new detached roots; throws LoadError. The first load of a
    // scene in a run builds it from its files, and the ones after copy what that built.
    static std::vector<GameObject*> LoadScene(Engine& engine, const std::filesystem::path& scenesDir,
                                              const std::string& name);
    // Builds a template's prototype tree (never entering the scene); throws LoadError.
    static GameObject& LoadTemplate(Engine& engine, const std::filesystem::path& file, const std::string& path);
    // Changes objects already in the scene the way a scene file's override entries change what its
    // base built ("components", "children", "position"...; no "name"), before any reference of
    // them resolves. The paths of references go to `resolve`, except "." and "./A", which still
    // start at the object being changed. Errors name `file` and the entry's shownPath; throws
    // LoadError.
    struct LiveOverride {
        GameObject* object;
        const Json* entry;
        std::string shownPath;
    };
    using Resolver = std::function<GameObject*(std::string_view path)>;
    static void ApplyOverrides(Engine& engine, const std::string& file, const std::vector<LiveOverride>& overrides,
                               const Resolver& resolve);
    // Runs the check of every component of root and of the objects below it, once they are complete
    // (see TypeBuilder::Checked). Errors name `file`, and each object by its path from root, which
    // is shown as `shownRoot`; throws LoadError. Scene loads check every object they build;
    // templates are parts, completed where they are used, and are not checked on their own.
    static void CheckObjects(Engine& engine, const std::string& file, GameObject& root, const std::string& shownRoot);
    // Reads fields of a shared record or any reflected value; throws LoadError.
    static void LoadFields(const TypeInfo& type, void* self, const Json& fields, LoadContext& ctx);

private:
    // Builds a scene file (and its bases) into new detached roots; throws LoadError.
    static std::vector<GameObject*> Build(Engine& engine, const std::filesystem::path& scenesDir,
                                          const std::string& name);
};

// The object's path from its root, as scene files name it ("Canvas/HUD/txCoin").
std::string ScenePath(const GameObject& object);

// Reads a JSON file; throws LoadError with the file's name on a missing file or a parse error.
Json ReadJsonFile(const std::filesystem::path& file);

} // namespace eng
