/*
 * Finds the content folder and loads assets, templates and scene files from it, each kept under
 * its path for later requests. Load sends record types to LoadRecord and other types to the loader
 * registered for them; LoadTemplate has SceneLoader build an object tree, which may ask for
 * further templates on the way. The trees kept here lie outside the scene's roots, so the
 * destructor deletes them through the engine, which must still exist then.
 */
#include "engine/core/Assets.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Json.h"
#include "engine/core/AssetContext.h"
#include "engine/core/Engine.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace eng {

namespace {
// Made on first use, so a loader registered during static initialisation finds the table ready.
std::map<std::type_index, Assets::Loader>& loaders() {
    static std::map<std::type_index, Assets::Loader> table;
    return table;
}

// An installed program keeps its content in PREFIX/share/mudslide beside PREFIX/bin, found from
// where the program is, so that a prefix moved elsewhere still works. A program of the build tree
// has none there and reads the tree's content.
std::filesystem::path InstalledContent() {
    // The error code overloads do not throw: a link that cannot be read gives an empty path, which
    // contentDir takes as not installed.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path content = program.parent_path().parent_path() / "share" / "mudslide";
    return std::filesystem::is_directory(content / "scenes", error) ? content : std::filesystem::path();
}

std::filesystem::path& contentDir() {
    // Worked out once, on the first call. SetContentDir assigns over the result, so a folder set
    // by the program wins over the environment.
    static std::filesystem::path dir = [] {
        if (const char* env = std::getenv("MUD_CONTENT"); env && *env) return std::filesystem::path(env);
        if (std::filesystem::path installed = InstalledContent(); !installed.empty()) return installed;
        return std::filesystem::path(MUD_SOURCE_DIR) / "content";
    }();
    return dir;
}

void CheckPath(const std::string& path, const std::string& what) {
    if (!Assets::IsContentPath(path))
        throw LoadError(path, "", "", what + " path must be relative to the content folder");
}

// A template that includes itself, directly or through others, would be built forever: the
// templates being built are kept in order, and one asked for again (or a chain deeper than any
// content needs) stops the load, naming the chain.
class TemplateNesting {
public:
    static constexpr size_t MaxDepth = 16;

    TemplateNesting(std::vector<std::string>& loading, const std::string& path) : loading_(loading) {
        const bool cycle = std::find(loading.begin(), loading.end(), path) != loading.end();
        // With 16 templates being built, a seventeenth is refused. If b, included by a, asks for a
        // again, the message ends in "a -> b -> a".
        if (cycle || loading.size() >= MaxDepth) {
            std::string chain;
            for (const std::string& each : loading) chain += each + " -> ";
            throw LoadError("templates/" + path + ".json", "", "template",
                            (cycle ? "templates include each other: " : "templates nest deeper than " +
                                                                            std::to_string(MaxDepth) + ": ") +
                                chain + path);
        }
        // Reached only when nothing was thrown. A constructor that throws gets no destructor call,
        // so push and pop stay paired.
        loading.push_back(path);
    }
    ~TemplateNesting() { loading_.pop_back(); }
    TemplateNesting(const TemplateNesting&) = delete;
    TemplateNesting& operator=(const TemplateNesting&) = delete;

private:
    std::vector<std::string>& loading_;
};

} // namespace

bool Assets::RegisterLoader(std::type_index type, Loader loader) {
    loaders()[type] = std::move(loader);
    return true;
}

bool Assets::IsContentPath(const std::string& path) {
    const std::filesystem::path p(path);
    if (p.empty() || p.is_absolute()) return false;
    // Whole parts are compared, so "a..b/c" passes while "a/../b" is refused, even though it would
    // stay inside the folder.
    return std::none_of(p.begin(), p.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

void Assets::SetContentDir(const std::filesystem::path& dir) { contentDir() = dir; }
const std::filesystem::path& Assets::ContentDir() { return contentDir(); }

Assets::Assets() = default;

Assets::~Assets() {
    // A template's root is held by a handle and may be gone already; prototype roots are plain
    // pointers owned here.
    for (auto& [path, t] : templates_)
        if (GameObject* root = t.root.Get()) Engine::Get().DeleteDetached(*root);
    for (auto& [file, roots] : scenePrototypes_)
        for (GameObject* root : roots) Engine::Get().DeleteDetached(*root);
}

std::shared_ptr<void> Assets::Load(std::type_index type, const std::string& path) {
    // The type is part of the key: one file asked for as two types is loaded twice.
    const auto key = std::make_pair(type, path);
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    CheckPath(path, "asset");
    std::shared_ptr<void> asset;
    if (const TypeInfo* info = Registry::Find(type); info && info->isRecord) {
        asset = LoadRecord(type, path);
    } else {
        auto it = loaders().find(type);
        if (it == loaders().end()) throw LoadError(path, "", "", "no loader for this kind of asset");
        asset = it->second(ContentDir() / path, path);
    }
    // Kept only after loading succeeded, so a load that throws leaves no entry and the next
    // request tries again.
    loaded_[key] = asset;
    return asset;
}

std::shared_ptr<void> Assets::LoadRecord(std::type_index type, const std::string& path) {
    const TypeInfo& info = *Registry::Find(type);
    const Json fields = ReadJsonFile(ContentDir() / path);
    std::shared_ptr<Record> record = info.createRecord();
    AssetContext ctx(*this, path);
    // Puts the record's type name into the context as the object path while its fields are read.
    ctx.objectPath = info.name;
    SceneLoader::LoadFields(info, info.recordSelf(*record), fields, ctx);
    return record;
}

Template Assets::LoadTemplate(const std::string& path) {
    // A kept template whose root has been deleted is built again and replaces the old entry.
    if (auto it = templates_.find(path); it != templates_.end() && it->second.root) return it->second;
    CheckPath(path, "template");
    // Lives until the function returns, so templates asked for while this one is being built find
    // its path in the list.
    TemplateNesting nesting(templatesLoading_, path);
    GameObject& root = SceneLoader::LoadTemplate(Engine::Get(), ContentDir() / "templates" / (path + ".json"), path);
    Template t{path, Handle<GameObject>(&root)};
    templates_[path] = t;
    return t;
}

const Json& Assets::SceneFile(const std::filesystem::path& file) {
    if (auto it = sceneFiles_.find(file); it != sceneFiles_.end()) return it->second;
    // Entries of a std::map do not move, so the reference stays valid while other scene files are
    // added.
    return sceneFiles_.emplace(file, ReadJsonFile(file)).first->second;
}

const std::vector<GameObject*>* Assets::ScenePrototype(const std::filesystem::path& file) const {
    const auto it = scenePrototypes_.find(file);
    return it == scenePrototypes_.end() ? nullptr : &it->second;
}

const std::vector<GameObject*>& Assets::KeepScenePrototype(const std::filesystem::path& file,
                                                           std::vector<GameObject*> roots) {
    return scenePrototypes_[file] = std::move(roots);
}

} // namespace eng
