#pragma once
// One setter per stored counter, for the scenes' controls and animation events. A value is on
// disk when the call returns, written whole like the game-data file, so a crash right after a
// change keeps it.
#include <string_view>

#include "engine/core/Component.h"

namespace data {

class BancoDeDados : public eng::Component {
public:
    void Coins(int coins);
    void Levels(int level);
    void CountBlock(int Block);
    void AnimalChoseChiken(int chose);
    void AnimalChoseLittleChick(int chose);
    void AnimalChoseCow(int chose);
    void ChoseSkinpig(int chose);
    void ChoseSkinLittleChick(int chose);
    void ChoseSkinChick(int chose);
    void ChoseSkinCow(int chose);
    void DeathPlayerA(int deathA);
    void DeathPlayerB(int deathB);
    void DeathPlayerC(int deathC);

    // For whatever else writes a counter (the level screen, the menu's music switch): stored and
    // written to disk at once; a failed write is logged and the value stays in the store.
    static void Store(std::string_view key, int value);
    // 0 for a key never written.
    static int Read(std::string_view key);
};

} // namespace data
