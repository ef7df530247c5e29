#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/Log.h"

namespace eng {

void SceneManager::Configure(const std::filesystem::path& contentDir) {
    scenesDir_ = contentDir / "scenes";
    known_.clear();
    build_.clear();
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(scenesDir_, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            known_.push_back(entry.path().stem().string());
    std::sort(known_.begin(), known_.end());
    const auto buildFile = contentDir / "build.json";
    if (!std::filesystem::exists(buildFile)) return;
    const Json list = ReadJsonFile(buildFile);
    if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array())
        throw LoadError(buildFile.string(), "", "scenes", "expected {\"scenes\": [names]}");
    for (auto& name : list["scenes"]) {
        if (!name.is_string() || !Exists(name.get<std::string>()))
            throw LoadError(buildFile.string(), "", "scenes", "unknown scene " + name.dump());
        build_.push_back(name.get<std::string>());
    }
}

bool SceneManager::Exists(const std::string& name) const {
    return std::binary_search(known_.begin(), known_.end(), name);
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    auto it = std::find(build_.begin(), build_.end(), name);
    return it == build_.end() ? -1 : static_cast<int>(it - build_.begin());
}

bool SceneManager::Request(const std::string& name, std::shared_ptr<AsyncOperation> op) {
    // Names may come from outside (a typed level name): only scenes of the content load, and a
    // name is never turned into a path before it is found in that list.
    if (!Exists(name)) {
        Log::Warning("scene '" + name + "' is not in the content; nothing loads");
        return false;
    }
    if (pending_) return false; // the first request wins
    pending_ = name;
    pendingOp_ = std::move(op);
    asyncFramesLeft_ = pendingOp_ ? 1 : 0;
    return true;
}

void SceneManager::LoadScene(const std::string& name) { Request(name, nullptr); }

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Warning("no scene at build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(build_[static_cast<size_t>(buildIndex)]);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!Request(name, op)) op->isDone = !Exists(name);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        Log::Warning("no scene at build index " + std::to_string(buildIndex));
        auto op = std::make_shared<AsyncOperation>();
        op->isDone = true;
        return op;
    }
    return LoadSceneAsync(build_[static_cast<size_t>(buildIndex)]);
}

std::optional<std::string> SceneManager::LoadNow(const std::string& name) {
    if (!Exists(name)) return "scene '" + name + "' is not in the content";
    engine_.UnloadScene();
    try {
        auto roots = SceneLoader::LoadScene(engine_, scenesDir_, name);
        active_ = name;
        lastError_.clear();
        engine_.EnterScene(roots);
    } catch (const LoadError& e) {
        lastError_ = e.what();
        Log::Error(std::string("scene load failed: ") + e.what());
        return lastError_;
    }
    return std::nullopt;
}

void SceneManager::EndFrame() {
    if (!pending_ || holdLoads_) return;
    if (pendingOp_) {
        // A background load reports progress for a frame before the scene changes, and waits
        // at 0.9 while activation is held back.
        pendingOp_->progress = 0.9f;
        if (asyncFramesLeft_ > 0) {
            --asyncFramesLeft_;
            return;
        }
        if (!pendingOp_->allowSceneActivation) return;
    }
    const std::string name = *pending_;
    auto op = std::move(pendingOp_);
    pending_.reset();
    LoadNow(name);
    if (op) {
        op->progress = 1;
        op->isDone = true;
    }
}

} // namespace eng
