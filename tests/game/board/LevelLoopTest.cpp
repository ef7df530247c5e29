/*
 * Builds a playable level in code and drives it until it changes scene, for tests of what follows
 * a death or a win. Play must come first: it loads a start scene, assembles record, HUD, board and
 * manager, then enters and runs two frames, filling the pointers the other helpers use. Die swipes
 * the animal into the spikes, and RunUntilSceneChange watches the active scene's name. Saved reads
 * the live record, so it must be called before that change.
 */
#include "game/board/LevelLoopTest.h"

#include <stdexcept>

#include "game/board/PlayerControl.h"
#include "game/data/JsonLoad.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/publisher/MainThreadWorker.h"
#include "game/publisher/StandInKit.h"
#include "game/ui/UIManager.h"

namespace test {

namespace {
// Where the level starts, before any of its scene changes.
constexpr const char* FirstScene = "Level under test";
} // namespace

LevelLoopTest::LevelLoopTest() {
    publisher::StandInKit::Get().Configure({.rewardedVideoSeconds = VideoSeconds});
}

void LevelLoopTest::Play(int level, int subLevel) {
    const auto scene = [](int number, const char* letter) {
        return board::GameManager::LevelScenePrefix + std::to_string(number) + letter;
    };
    // For level 3 this declares the prefix followed by 3A, 3B, 3C and 4A, which covers the stages
    // and the next level.
    DeclareScenes({FirstScene, scene(level, "A"), scene(level, "B"), scene(level, "C"), scene(level + 1, "A")});
    ASSERT_EQ(engine().scenes().LoadNow(FirstScene), std::nullopt);

    record = &AddRecord();
    hud = &AddHud();
    eng::GameObject& canvas = hud->gameObject();
    auto panel = [&](const std::string& name, bool active) {
        eng::GameObject& object = Object(name, &canvas);
        object.SetActive(active);
        return &object;
    };
    hud->uiInGame = panel("uiInGame", true);
    hud->uiDeathHud = panel("uiDeathHud", false);
    // Parented to the death panel, so that panel has to be created first.
    hud->txCoinAfterDeath = &Object("txCoinAfterDeath", hud->uiDeathHud.Get()).AddComponent<eng::Text>();
    hud->deathStage1Reload = panel("deathStage1Reload", false);
    hud->deathStage2_3Reload = panel("deathStage2_3Reload", false);
    hud->popUpWatchAdsNextLevel = panel("popUpWatchAdsNextLevel", false);
    hud->popUpThanks = panel("popUpThanks", false);
    hud->anWinBackGround = &AddAnimator(*panel("anWinBackGround", true), {"Idle"});
    Object("MainThreadWorker").AddComponent<publisher::MainThreadWorker>();
    AddBlock({0, 0, 3});
    AddBlock({3, 0, 0}, "Damage", "Spikes");
    animal = &AddAnimal({0, 0, 0}, 5, true);
    manager = &AddManager(level, subLevel);
    manager->valorReviveDimond = 2;
    manager->valorNextLevelDimond = 4;
    Enter();
    RunFrames(2); // the start steps, then the sensors' first report
}

// The live record: after a scene change the level's record is gone, and reading it is a test error.
data::Valores& LevelLoopTest::Saved() {
    data::JsonLoad* live = data::JsonLoad::instance.Get();
    if (!live) throw std::logic_error("the level's saved record is gone (read it before the scene changes)");
    return live->valores;
}

std::string LevelLoopTest::Scene() { return engine().scenes().activeSceneName(); }

void LevelLoopTest::Die() {
    Swipe(eng::SwipeDirection::Right);
    Settle();
    ASSERT_TRUE(manager->dead) << "the animal never reached the hazard";
}

bool LevelLoopTest::RunUntilSceneChange(float maxSeconds) {
    const std::string before = Scene();
    // Turns the time into a frame limit, rounded down plus one: with frames of 0.25 s, 1 s allows
    // 4 + 1 = 5.
    return runner.RunUntil([&] { return Scene() != before; },
                           static_cast<int>(maxSeconds / runner.frameTime()) + 1);
}

} // namespace test
