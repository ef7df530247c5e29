/*
 * Builds a level scene for a test and turns the test's steps into engine calls. The constructor
 * sets static overrides for the data folder, the language and the quit request, and the destructor
 * resets them, so levels alive at the same time would share them. Lookups go through the runner's
 * engine, while Hud, Manager and Saved reach the game's own singletons. Tap runs a frame after
 * itself; Die runs none, so the caller must let time pass.
 */
#include "game/ui/HudLevel.h"

#include <cmath>
#include <stdexcept>

#include "game/board/GameManager.h"
#include "game/board/PlayerControl.h"
#include "game/data/JsonLoad.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneLoader.h"
#include "engine/device/Application.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UIManager.h"
#include "TreePaths.h"

namespace test {

namespace {

// The death panel's opening clip ends, and starts the countdown, within this time.
constexpr float DeathPanelOpening = 0.6f;

} // namespace

HudLevel::HudLevel(const std::string& level, const Tweak& tweak) : runner(Content()) {
    eng::DataDir::SetOverride(data.path());
    eng::SystemLanguage::SetOverride("en_US.UTF-8");
    eng::Application::ClearQuit();
    runner.SetFrameTime(FrameTime);
    // Loads are held before the scene is entered, so a scene change stays pending for PendingLoad
    // to read instead of replacing the level.
    engine().scenes().HoldLoads(true);
    const std::string scene = std::string(board::GameManager::LevelScenePrefix) + level;
    std::vector<eng::GameObject*> roots = eng::SceneLoader::LoadScene(engine(), Content() / "scenes", scene);
    if (tweak) tweak(roots);
    engine().EnterScene(roots);
    RunFrames(1);
}

HudLevel::~HudLevel() {
    // Runs before the members are destroyed, so the data folder override is gone by the time the
    // scratch folder is.
    eng::Application::ClearQuit();
    eng::SystemLanguage::SetOverride(std::nullopt);
    eng::DataDir::SetOverride(std::nullopt);
}

// Rounds to the nearest frame, as the division can land just below a whole number: 2.4 s gives 144
// frames.
void HudLevel::RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }

void HudLevel::Die() { board::PlayerControl::instance->DeathPlayer(0); }

void HudLevel::DieAndWaitForTheCountdown() {
    Die();
    RunSeconds(DeathPanelOpening);
}

void HudLevel::Tap(const std::string& path) {
    // A control that cannot be tapped stops the test here instead of letting later checks fail for
    // an unclear reason.
    if (!eng::UiSystem::Get().Tap(Object(path))) throw std::runtime_error("cannot tap " + path);
    RunFrames(1);
}

bool HudLevel::Shown(const std::string& path) { return runner.engine().Find(path) != nullptr; }

eng::GameObject& HudLevel::Object(const std::string& path) {
    if (eng::GameObject* found = engine().FindAtPath(path)) return *found;
    throw std::runtime_error("no object " + path);
}

std::string HudLevel::TextAt(const std::string& path) { return Object(path).GetComponent<eng::Text>()->text; }

std::string HudLevel::StateOf(const std::string& path) {
    return Object(path).GetComponent<eng::Animator>()->CurrentState();
}

eng::Button& HudLevel::ButtonAt(const std::string& path) { return *Object(path).GetComponent<eng::Button>(); }

std::optional<std::string> HudLevel::PendingLoad() {
    const eng::SceneManager& scenes = runner.engine().scenes();
    if (!scenes.loadPending()) return std::nullopt;
    return scenes.pendingScene();
}

ui::UIManager& HudLevel::Hud() { return *ui::UIManager::instance.Get(); }
board::GameManager& HudLevel::Manager() { return *board::GameManager::instance.Get(); }
data::Valores& HudLevel::Saved() { return data::JsonLoad::instance.Get()->valores; }

} // namespace test
