#pragma once
// Plays a swipe script on the stop graph: where the animal goes and when the board is painted.
#include <string>
#include <vector>

#include "tools/levels/StopGraph.h"

namespace levels {

struct ReplayOutcome {
    bool won = false;  // every square painted after the last swipe
    int wonAfter = -1; // swipes made when the last square got painted; -1 when it never did
    std::vector<Cell> route; // the stops reached, the start first
    std::string fault; // a swipe into a wall right next to the animal: the replay stops there
};

ReplayOutcome ReplayScript(const StopGraph& graph, const std::vector<Swipe>& script);

} // namespace levels
