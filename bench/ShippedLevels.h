#pragma once
// The shipped levels as the catalogue lists them, so that every benchmark over "every level"
// picks up a new one as soon as it is catalogued.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/sim/SimScript.h"

namespace bench {

struct ShippedLevel {
    std::string name;  // "1A"
    std::string scene; // "FasesOficiais - 1A"
    std::filesystem::path image;
    int cells = 0;      // width times height of the board
    std::string script;  // the golden replay as the simulator plays it, "wait:7 U L D"
    std::string swipes;  // its swipes alone, for the game window's scripted runs, "U L D"
    std::vector<sim::Step> solution;
};

std::filesystem::path ContentDir();
// Read once; a catalogue or golden replay that cannot be read ends the program with a message,
// since no figure over every level would be true without it.
const std::vector<ShippedLevel>& ShippedLevels();

} // namespace bench
