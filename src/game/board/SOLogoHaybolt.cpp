/*
 * Keeps the run's progress in lists of bool that are reached by sub-level number and index. A
 * caller picks a coin list with CoinsOfSubLevel, then reads it through Flag or marks it through
 * SetFlag, which checks the index against the list's real length. Flags are set one at a time and
 * cleared a whole list at a time.
 */
#include "game/board/SOLogoHaybolt.h"

#include <algorithm>

#include "game/data/Valores.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"

namespace board {

MUD_RECORD(SOLogoHaybolt) {
    t.Field("activeLogo", &SOLogoHaybolt::activeLogo)
        .Field("boolNextLevel", &SOLogoHaybolt::boolNextLevel)
        .Field("lockedLevel", &SOLogoHaybolt::lockedLevel)
        .Field("countCoinslv1", &SOLogoHaybolt::countCoinslv1)
        .Field("countCoinslv2", &SOLogoHaybolt::countCoinslv2)
        .Field("countCoinslv3", &SOLogoHaybolt::countCoinslv3)
        .Field("dimond", &SOLogoHaybolt::dimond);
}

// Filling keeps each list at its present length. The skip offer (boolNextLevel, lockedLevel) and
// activeLogo are left as they are.
void SOLogoHaybolt::ResetAllValors() {
    for (std::vector<bool>* coins : {&countCoinslv1, &countCoinslv2, &countCoinslv3})
        std::fill(coins->begin(), coins->end(), false);
    ResetDimondLevel();
}

void SOLogoHaybolt::ResetDimondLevel() { std::fill(dimond.begin(), dimond.end(), false); }

void SOLogoHaybolt::UnlockNextLevel(int subLevel) {
    boolNextLevel = true;
    lockedLevel = subLevel;
}

std::vector<bool>* SOLogoHaybolt::CoinsOfSubLevel(int subLevel) {
    switch (subLevel) {
    case 1: return &countCoinslv1;
    case 2: return &countCoinslv2;
    case 3: return &countCoinslv3;
    default: return nullptr;
    }
}

bool SOLogoHaybolt::Flag(const std::vector<bool>& flags, int index) { return data::Valores::FlagAt(flags, index); }

bool SOLogoHaybolt::SetFlag(std::vector<bool>& flags, int index) {
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. In a
    // list of 12, index 11 is the last one accepted and 12 is refused.
    if (index < 0 || index >= static_cast<int>(flags.size())) {
        eng::Log::Warning("SOLogoHaybolt: flag " + std::to_string(index) + " is past the end of a list of " +
                          std::to_string(flags.size()));
        return false;
    }
    flags[static_cast<size_t>(index)] = true;
    return true;
}

} // namespace board
