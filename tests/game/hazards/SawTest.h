#pragma once
// A level for the saw tests: the saved record, the level manager of a second sub-level and its HUD,
// with whatever saws and blocks a test adds before it begins.
#include "game/board/BoardTest.h"

#include "game/data/JsonLoad.h"
#include "game/ui/UIManager.h"

namespace test {

class SawTest : public BoardTest {
protected:
    // Joins the scene and runs the start steps, at the given saved difficulty (1 is hard), the level
    // paused from its start when asked.
    void Begin(int difficulty = 0, bool paused = false) {
        record = &AddRecord();
        manager = &AddManager(1, 2);
        manager->pauseGame = paused;
        AddHud();
        Enter();
        record->valores.dificuty = difficulty;
        RunFrames(1);
    }

    data::JsonLoad* record = nullptr;
    board::GameManager* manager = nullptr;
};

} // namespace test
