/*
 * Turns the level manager's level numbers and flags into scene names and delayed scene loads.
 * NameScenes fills in the names on the manager, and the reload and next-scene calls read them
 * later, so it has to run before them. Each delayed change is a coroutine started on the manager
 * that waits and then loads, shows a pop-up or quits. The deathReloadSceneClick flag, also on the
 * manager, keeps a reload after death from being doubled by ReloadAfter or having its loading
 * screen shown again.
 */
#include "game/board/SceneFlow.h"

#include "game/board/GameManager.h"
#include "game/board/LevelParts.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/device/Log.h"
#include "engine/ui/InputField.h"
#include "game/ui/LevelsManager.h"
#include "game/ui/UIManager.h"

namespace board {

namespace {
constexpr float FirstLevelDelay = 0.8f;
constexpr float FinalSceneDelay = 1.0f;
constexpr float ConfigSceneDelay = 1.0f;
constexpr float QuitDelay = 2.0f;
} // namespace

// subLevel must be 1 to 3, as it indexes Letters without a check: level 12 with sub-level 2 takes
// Letters[1] and ends in "12B".
std::string SceneFlow::LevelSceneName(int level, int subLevel) {
    static constexpr const char* Letters[] = {"A", "B", "C"};
    return GameManager::LevelScenePrefix + std::to_string(level) + Letters[subLevel - 1];
}

// Another sub-level number leaves this and the next scene as they were; a failed sub-level always
// goes back to the first one.
void SceneFlow::NameScenes() {
    const int level = manager.actualLevel, subLevel = manager.intSubFases;
    if (manager.challenge) {
        const std::string prefix = ui::LevelsManager::ChallengeScenePrefix;
        manager.actualScene = manager.reloadFase = prefix + std::to_string(level);
        const std::string next = prefix + std::to_string(level + 1);
        // The scene list decides where the challenges end, so adding a challenge scene with the
        // next number extends the chain without a change here.
        manager.nextScene = eng::Engine::Get().scenes().Exists(next) ? next : MenuSceneName;
        return;
    }
    // At level 4, sub-level 2 gives 4B now and 4C next, while sub-level 3 gives 4C now and 5A
    // next. Here, unlike for challenges, the next name is not checked against the scene list.
    switch (subLevel) {
    case 1:
    case 2:
        manager.actualScene = LevelSceneName(level, subLevel);
        manager.nextScene = LevelSceneName(level, subLevel + 1);
        break;
    case 3:
        manager.actualScene = LevelSceneName(level, 3);
        manager.nextScene = LevelSceneName(level + 1, 1);
        break;
    default: break;
    }
    manager.reloadFase = LevelSceneName(level, 1);
}

void SceneFlow::ShowLoadingScreen() {
    ui::UIManager* hud = Hud();
    // Without a HUD only the screen is skipped; callers still go on to start their load.
    if (!hud) return;
    SetActive(hud->goLoadScream, true);
    Play(hud->loadHudAnim, "LoadAuto");
}

void SceneFlow::LoadAfter(float time, const std::string& scene) { manager.StartCoroutine(LoadWhenDue(time, scene)); }

// The scene name is taken by value because the coroutine outlives the call that started it; a
// reference could dangle by the end of the wait.
eng::Seq SceneFlow::LoadWhenDue(float time, std::string scene) {
    co_await eng::Wait(time);
    Load(scene);
}

void SceneFlow::Load(const std::string& scene) { eng::Engine::Get().scenes().LoadScene(scene); }

void SceneFlow::LoadBehindLoadingScreen(float time, const std::string& scene) {
    ShowLoadingScreen();
    LoadAfter(time, scene);
}

void SceneFlow::ReloadAfter(float time) {
    // The flag is read when the reload is asked for, not when the delay ends, so a reload that is
    // already waiting still goes through.
    if (manager.deathReloadSceneClick) return;
    LoadAfter(time, manager.actualScene);
}

void SceneFlow::ReloadAfterDeath() {
    ShowLoadingScreen();
    // From here on ReloadAfter starts nothing more, and a loading screen still waiting in
    // LoadingScreenWhenDue is dropped.
    manager.deathReloadSceneClick = true;
    LoadAfter(LoadingDelay, manager.actualScene);
}

void SceneFlow::GoToNextScene() {
    // The last level stays in its scene and ends with a pop-up, which a loading screen would
    // cover.
    if (!manager.lastLevel) ShowLoadingScreen();
    GoToNextSceneAfter(LoadingDelay);
}

void SceneFlow::GoToNextSceneAfter(float time) { manager.StartCoroutine(NextSceneWhenDue(manager, time)); }

// The last scene of a run of levels leads nowhere: it shows the end of the levels instead.
eng::Seq SceneFlow::NextSceneWhenDue(GameManager& level, float time) {
    co_await eng::Wait(time);
    if (!level.lastLevel) {
        Load(level.nextScene);
        co_return;
    }
    // lastLevelGame chooses between the two closing pop-ups; with no HUD, nothing is shown and the
    // scene stays.
    if (ui::UIManager* hud = Hud()) SetActive(level.lastLevelGame ? hud->popUpEngGameFinal : hud->popUpEndGame, true);
}

void SceneFlow::GoBackTo(const std::string& scene) { LoadBehindLoadingScreen(FirstLevelDelay, scene); }

void SceneFlow::GoToFinalScene() { LoadBehindLoadingScreen(FinalSceneDelay, FinalSceneName); }

// After the player picks another skin the sub-level starts again wearing it.
void SceneFlow::ReloadForNewSkin() { LoadBehindLoadingScreen(FirstLevelDelay, manager.actualScene); }

void SceneFlow::GoToMenu() { Load(MenuSceneName); }

void SceneFlow::GoToTypedLevel() {
    ui::UIManager* hud = Hud();
    const eng::InputField* field = hud ? hud->configLevelInputField.Get() : nullptr;
    // A missing HUD, a missing field and an empty text all end quietly; only a name that was typed
    // but does not exist is logged. Typing 3A asks for the level prefix followed by 3A.
    if (!field || field->text().empty()) return;
    // The typed text only ever selects a scene of the content's list.
    const std::string scene = GameManager::LevelScenePrefix + field->text();
    if (!eng::Engine::Get().scenes().Exists(scene)) {
        eng::Log::Warning("GoSceneConfig: no scene named '" + scene + "'");
        return;
    }
    LoadBehindLoadingScreen(ConfigSceneDelay, scene);
}

void SceneFlow::QuitAfterLastLevel() { manager.StartCoroutine(QuitWhenDue(QuitDelay)); }

eng::Seq SceneFlow::QuitWhenDue(float time) {
    co_await eng::Wait(time);
    eng::Application::Quit();
}

void SceneFlow::ShowLoadingScreenAfter(float preTime) {
    manager.StartCoroutine(LoadingScreenWhenDue(manager, preTime));
}

// A reload after death that has started keeps its own loading screen.
eng::Seq SceneFlow::LoadingScreenWhenDue(GameManager& level, float preTime) {
    co_await eng::Wait(preTime);
    // The flag is tested after the wait, so a death during the delay counts too. A static
    // coroutine has no view of its own, so it makes a short-lived one over the manager.
    if (!level.deathReloadSceneClick) SceneFlow(level).ShowLoadingScreen();
}

} // namespace board
