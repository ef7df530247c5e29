#pragma once
// Progress that lasts for the whole run and is never saved: which coins of each sub-level were
// taken, which sub-levels already gave their diamond, and the skip offer.
#include <vector>

#include "engine/core/Record.h"

namespace board {

struct SOLogoHaybolt : eng::Record {
    bool activeLogo = false;
    bool boolNextLevel = false;
    int lockedLevel = 0;
    std::vector<bool> countCoinslv1 = std::vector<bool>(8, false);
    std::vector<bool> countCoinslv2 = std::vector<bool>(12, false);
    std::vector<bool> countCoinslv3 = std::vector<bool>(20, false);
    std::vector<bool> dimond = std::vector<bool>(3, false);

    void ResetAllValors();
    void ResetDimondLevel();
    // The skip offer is on for later deaths, unlocked in this sub-level.
    void UnlockNextLevel(int subLevel);

    // The coin flags of sub-level 1, 2 or 3; none for any other sub-level.
    std::vector<bool>* CoinsOfSubLevel(int subLevel);
    // Flags past the end of a list read as false and are never written, so content with a short
    // list cannot make the game read or write outside it. SetFlag tells whether the flag exists.
    static bool Flag(const std::vector<bool>& flags, int index);
    static bool SetFlag(std::vector<bool>& flags, int index);
};

} // namespace board
