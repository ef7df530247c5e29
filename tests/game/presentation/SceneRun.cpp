/*
 * Starts a scene in fixed surroundings and drives it by taps, swipes and counted frames. The
 * constructor sets the data folder and language, holds loads and runs the caller's hook before it
 * loads the scene, then runs one frame. Input methods run the frames their input needs, and a
 * failed step throws. The destructor clears both overrides for the next run.
 */
#include "SceneRun.h"

#include <cmath>
#include <stdexcept>

#include "TreePaths.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"
#include "engine/ui/UiSystem.h"
#include "game/board/Settled.h"

namespace test {

SceneRun::SceneRun(const std::string& scene, const std::function<void(eng::Engine&)>& before)
    : runner(test::SourceDir() / "content") {
    eng::DataDir::SetOverride(data.path());
    eng::SystemLanguage::SetOverride("en_US.UTF-8");
    runner.SetFrameTime(FrameTime);
    engine().scenes().HoldLoads(true);
    if (before) before(engine());
    if (auto error = runner.LoadScene(scene)) throw std::runtime_error(*error);
    RunFrames(1);
}

SceneRun::~SceneRun() {
    eng::SystemLanguage::SetOverride(std::nullopt);
    eng::DataDir::SetOverride(std::nullopt);
}

// Rounds to the nearest whole frame, so 2.4 s gives 144 frames even if the float quotient lands
// just below 144.
void SceneRun::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

void SceneRun::Tap(const std::string& path) {
    if (!eng::UiSystem::Get().Tap(Object(path))) throw std::runtime_error("cannot tap " + path);
    RunFrames(1);
}

void SceneRun::Swipe(char way) {
    runner.Swipe(*eng::SwipeOfLetter(way));
    // The queued input is played out first, because the board may still count as settled before
    // the swipe has reached it.
    RunFrames(static_cast<int>(runner.queuedFrames()));
    if (!runner.RunUntil(board::Settled, 2000)) throw std::runtime_error("the animal never came to rest");
}

bool SceneRun::Shown(const std::string& path) { return engine().Find(path) != nullptr; }

eng::GameObject& SceneRun::Object(const std::string& path) {
    if (eng::GameObject* found = engine().FindAtPath(path)) return *found;
    throw std::runtime_error("no object " + path);
}

std::string SceneRun::StateOf(const std::string& path) {
    return Object(path).GetComponent<eng::Animator>()->CurrentState();
}

std::optional<std::string> SceneRun::PendingLoad() {
    const eng::SceneManager& scenes = engine().scenes();
    return scenes.loadPending() ? std::optional<std::string>(scenes.pendingScene()) : std::nullopt;
}

} // namespace test
