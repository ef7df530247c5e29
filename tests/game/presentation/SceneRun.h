#pragma once
// A scene of the shipped content run headless on a game-data folder of its own, scene changes held
// so that their target can be read.
#include <functional>
#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessRunner.h"
#include "tools/sim/ScratchDir.h"

namespace eng {
class Animator;
}

namespace test {

class SceneRun {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;

    // before runs on the fresh engine, before the scene loads.
    explicit SceneRun(const std::string& scene, const std::function<void(eng::Engine&)>& before = {});
    ~SceneRun();
    SceneRun(const SceneRun&) = delete;
    SceneRun& operator=(const SceneRun&) = delete;

    eng::Engine& engine() { return runner.engine(); }
    void RunSeconds(float seconds);
    void RunFrames(int count) { runner.RunFrames(count); }
    // A tap on the control at this path, then one frame.
    void Tap(const std::string& path);
    // The animal slides this way (U D L R) and comes to rest.
    void Swipe(char way);

    // Shown: active in the hierarchy.
    bool Shown(const std::string& path);
    // The object at the path, shown or not.
    eng::GameObject& Object(const std::string& path);
    std::string StateOf(const std::string& path);
    std::optional<std::string> PendingLoad();

private:
    sim::ScratchDir data;
    eng::HeadlessRunner runner;
};

} // namespace test
