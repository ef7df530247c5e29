#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Engine.h"
#include "engine/core/Quote.h"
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

void SceneManager::Request(const std::string& name, const std::shared_ptr<AsyncOperation>& op) {
    // Names may come from outside (a typed level name): only scenes of the content load, and a
    // name is never turned into a path before it is found in that list.
    if (!Exists(name)) {
        const std::string why = "scene " + Quoted(name) + " is not in the content";
        Log::Warning(why + "; nothing loads");
        if (op) Finish(*op, why);
        return;
    }
    if (pending_ || unloading_) { // the first request wins
        if (op) {
            op->dropped = true;
            Finish(*op, "");
        }
        return;
    }
    pending_ = name;
    pendingOp_ = op;
    asyncFramesLeft_ = pendingOp_ ? 1 : 0;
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
    Request(name, op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        const std::string why = "no scene at build index " + std::to_string(buildIndex);
        Log::Warning(why);
        auto op = std::make_shared<AsyncOperation>();
        Finish(*op, why);
        return op;
    }
    return LoadSceneAsync(build_[static_cast<size_t>(buildIndex)]);
}

void SceneManager::Finish(AsyncOperation& op, std::string error) {
    op.progress = 1;
    op.isDone = true;
    op.error = std::move(error);
}

// The new scene is built before the old one goes, so that a content error leaves the running
// scene, its managers and its way out in place.
std::optional<std::string> SceneManager::LoadNow(const std::string& name) {
    if (!Exists(name)) return "scene " + Quoted(name) + " is not in the content";
    std::vector<GameObject*> roots;
    try {
        roots = SceneLoader::LoadScene(engine_, scenesDir_, name);
    } catch (const LoadError& e) {
        lastError_ = e.what();
        Log::Error(std::string("scene load failed: ") + e.what() + (active_.empty() ? "" : "; " + Quoted(active_) + " goes on"));
        return lastError_;
    }
    DropPending();
    unloading_ = true;
    engine_.UnloadScene();
    unloading_ = false;
    active_ = name;
    lastError_.clear();
    engine_.EnterScene(roots);
    return std::nullopt;
}

// A request still waiting (held, or due at the end of the frame) came from the scene a direct
// load replaces: it goes with that scene.
void SceneManager::DropPending() {
    pending_.reset();
    if (auto op = std::move(pendingOp_)) {
        op->dropped = true;
        Finish(*op, "");
    }
}

void SceneManager::FailStart(const std::string& error) {
    lastError_ = error;
    Log::Error("scene load failed: " + error);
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
    const std::optional<std::string> error = LoadNow(name);
    if (op) Finish(*op, error.value_or(""));
}

} // namespace eng
