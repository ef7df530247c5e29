#pragma once
// The level manager's changes of scene: the names of the level's scenes, loads after a delay, the
// loading screen, and the ways out of a level (on to the next scene, again, back to a first
// sub-level, the menu, the final scene, quitting). A view over the level manager, whose fields it
// reads and whose sequences it starts, so a pending change ends with the level's scene.
#include <string>

#include "engine/core/Seq.h"

namespace board {

class GameManager;

class SceneFlow {
public:
    static constexpr const char* FirstLevelScene = "FasesOficiais - 1A";
    static constexpr const char* FinalSceneName = "Final Scene";
    static constexpr const char* MenuSceneName = "Menu";
    // How long the loading screen shows before most loads.
    static constexpr float LoadingDelay = 0.4f;

    explicit SceneFlow(GameManager& level) : manager(level) {}

    // "FasesOficiais - 12B": the scene of sub-level 1, 2 or 3 of a level.
    static std::string LevelSceneName(int level, int subLevel);
    // The level's actualScene, nextScene and reloadFase from its level and sub-level; a challenge
    // leads on to the next challenge, and the last one back to the menu.
    void NameScenes();

    void ShowLoadingScreen();
    void LoadAfter(float time, const std::string& scene);
    static void Load(const std::string& scene);
    void ReloadAfter(float time);
    void ReloadAfterDeath();
    void GoToNextScene();
    void GoToNextSceneAfter(float time);
    void GoBackTo(const std::string& scene);
    void GoToFinalScene();
    void ReloadForNewSkin();
    void GoToMenu();
    void GoToTypedLevel();
    void QuitAfterLastLevel();
    void ShowLoadingScreenAfter(float preTime);

private:
    // The loading screen at once, the scene after the delay.
    void LoadBehindLoadingScreen(float time, const std::string& scene);

    // The sequences outlive the view: they take the level manager, which outlives them.
    static eng::Seq LoadWhenDue(float time, std::string scene);
    static eng::Seq NextSceneWhenDue(GameManager& level, float time);
    static eng::Seq QuitWhenDue(float time);
    static eng::Seq LoadingScreenWhenDue(GameManager& level, float preTime);

    GameManager& manager;
};

} // namespace board
