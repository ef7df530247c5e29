#pragma once
// Scenes by name or by build index. A load requested during a frame happens at the end of that
// frame: the new scene is built from its file first, then the old scene is destroyed (all but the
// survivors) before the new one enters, so the new scene's singletons are claimed afresh. A scene
// that fails to build changes nothing: the running scene goes on. When several loads are
// requested, the first wins; so does the load under way against requests from the old scene's
// destroy and disable handlers.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Engine;

// A background load: done when the new scene has been built. With allowSceneActivation false it
// waits at progress 0.9 until it is allowed. A request that never loads is done at once too.
struct AsyncOperation {
    bool isDone = false;
    float progress = 0;
    bool allowSceneActivation = true;
    bool dropped = false; // another load came first
    std::string error;    // the scene is not in the content, or failed to build
};

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    // The content's scenes: every file in content/scenes, and the build list content/build.json.
    void Configure(const std::filesystem::path& contentDir);
    bool Exists(const std::string& name) const;
    // Every scene of the content, by name, sorted.
    const std::vector<std::string>& sceneNames() const { return known_; }
    const std::vector<std::string>& buildList() const { return build_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(build_.size()); }
    int BuildIndexOf(const std::string& name) const; // -1 when not in the list

    // Requests (take effect at the end of the frame). Unknown names are logged and ignored.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    // Loads at once (program start, tests); returns an error message on failure, when the running
    // scene is left as it was.
    [[nodiscard]] std::optional<std::string> LoadNow(const std::string& name);

    const std::string& activeSceneName() const { return active_; }
    int activeBuildIndex() const { return BuildIndexOf(active_); }
    bool loadPending() const { return pending_.has_value(); }
    const std::string& pendingScene() const { return *pending_; }
    // The most recent load's failure (content error), empty when it succeeded.
    const std::string& lastError() const { return lastError_; }
    // A content error found as the running scene starts, in what a start step builds from the
    // scene's content (a board from its level image): the load failed all the same, though too
    // late to keep the scene before it. Logged as a failed load is, and kept as lastError.
    void FailStart(const std::string& error);

    // While held, a requested load stays pending instead of happening (the simulator reports the
    // scene a run would go to without leaving the level it plays).
    void HoldLoads(bool hold) { holdLoads_ = hold; }

    // Called by the engine once per frame, after deferred destruction.
    void EndFrame();

private:
    void Request(const std::string& name, const std::shared_ptr<AsyncOperation>& op);
    static void Finish(AsyncOperation& op, std::string error);
    void DropPending();

    Engine& engine_;
    std::filesystem::path scenesDir_;
    std::vector<std::string> known_;
    std::vector<std::string> build_;
    std::string active_;
    std::optional<std::string> pending_;
    std::shared_ptr<AsyncOperation> pendingOp_;
    int asyncFramesLeft_ = 0;
    bool holdLoads_ = false;
    bool unloading_ = false;
    std::string lastError_;
};

} // namespace eng
