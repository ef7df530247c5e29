#pragma once
// A whole level for the death, revive, win and reward flows: the saved record, the HUD with its
// death panel, notices, offers and win background, the animal with its four sensors, a hazard three
// cells to its right and a wall three cells above it, the level manager, and the main-thread
// worker that hears the advertisement kit. The scenes that its changes may load exist (empty).
#include "game/board/BoardTest.h"

namespace data {
class Valores;
}

namespace test {

class LevelLoopTest : public BoardTest {
protected:
    static constexpr float VideoSeconds = 3;

    LevelLoopTest();

    // Builds the level and runs its start steps; the animal stands at (0, 0, 0).
    void Play(int level, int subLevel);
    data::Valores& Saved();
    std::string Scene();
    // The animal slides into a hazard three cells to its right and dies of it.
    void Die();
    // Runs until the level loads another scene; false if none loads within the time.
    bool RunUntilSceneChange(float maxSeconds);

    data::JsonLoad* record = nullptr;
    ui::UIManager* hud = nullptr;
    board::PlayerControl* animal = nullptr;
    board::GameManager* manager = nullptr;
};

} // namespace test
