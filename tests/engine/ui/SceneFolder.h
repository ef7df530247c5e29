#pragma once
// An engine with a content folder of its own: tests write small scene and sound files into it
// and load them as the game would.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/TempDir.h"

namespace test {

class SceneFolder {
public:
    SceneFolder() : previousContent_(eng::Assets::ContentDir()) {
        std::filesystem::create_directories(content_ / "scenes");
        eng::Assets::SetContentDir(content_.Path());
    }
    ~SceneFolder() { eng::Assets::SetContentDir(previousContent_); }
    SceneFolder(const SceneFolder&) = delete;
    SceneFolder& operator=(const SceneFolder&) = delete;

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((content_ / path).parent_path());
        TempDir::WriteFile(content_ / path, text);
    }
    // Reads scenes/<name>.json (throwing its LoadError) and puts it in the running scene.
    void Load(const std::string& name) {
        engine.EnterScene(eng::SceneLoader::LoadScene(engine, content_ / "scenes", name));
    }
    void LoadText(const std::string& sceneText) {
        Write("scenes/test.json", sceneText);
        Load("test");
    }
    eng::GameObject& Object(const std::string& path) {
        eng::GameObject* found = engine.Find(path);
        if (!found) throw std::runtime_error("no object " + path);
        return *found;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* found = Object(path).GetComponent<T>();
        if (!found) throw std::runtime_error("no such component on " + path);
        return *found;
    }

    eng::Engine engine;

private:
    TempDir content_;
    std::filesystem::path previousContent_;
};

} // namespace test
