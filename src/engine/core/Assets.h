#pragma once
// Content assets by path (relative to the content folder): images, sound clips, animation
// controllers, shared records, templates. Each is loaded once per engine (for the whole run of
// the program) and shared; a failed load is a LoadError naming the file and the key.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "engine/core/Template.h"

namespace eng {

class GameObject;

class Assets {
public:
    // Reads one asset of a type from its file; throws LoadError.
    using Loader = std::function<std::shared_ptr<void>(const std::filesystem::path& file, const std::string& path)>;
    static bool RegisterLoader(std::type_index type, Loader loader);

    // The content folder: set by the programs; defaults to $MUD_CONTENT, else an installed
    // program's own (PREFIX/share/mudslide beside PREFIX/bin), else the source tree's.
    static void SetContentDir(const std::filesystem::path& dir);
    static const std::filesystem::path& ContentDir();
    // Content paths are relative and stay inside the content folder: no "..", nothing absolute.
    static bool IsContentPath(const std::string& path);

    Assets();
    ~Assets();
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    std::shared_ptr<void> Load(std::type_index type, const std::string& path);
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Load(typeid(T), path));
    }
    // "tiles/wall" is content/templates/tiles/wall.json.
    Template LoadTemplate(const std::string& path);

    // A scene file, parsed on its first read and kept: content files do not change while the
    // program runs, so a reload or a level sharing a base parses nothing again. A file edited on
    // disk during the run is seen by the next run. Throws LoadError.
    const Json& SceneFile(const std::filesystem::path& file);

    // The objects a scene's files build, kept detached: a scene is built from its files once in
    // a run, and every later load copies what that built (see Engine::CloneDetached). Null for a
    // scene not built yet.
    const std::vector<GameObject*>* ScenePrototype(const std::filesystem::path& file) const;
    const std::vector<GameObject*>& KeepScenePrototype(const std::filesystem::path& file, std::vector<GameObject*> roots);

private:
    std::shared_ptr<void> LoadRecord(std::type_index type, const std::string& path);
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> loaded_;
    std::map<std::string, Template> templates_;
    std::map<std::filesystem::path, Json> sceneFiles_;
    std::map<std::filesystem::path, std::vector<GameObject*>> scenePrototypes_;
    std::vector<std::string> templatesLoading_; // outermost first
};

} // namespace eng
