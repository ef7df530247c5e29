#pragma once
// The exact solver: the fewest swipes that paint every square, with one script that does it, or
// a proof that no script does.
//
// A state is a stop and the set of paint groups already painted. A quick weighted search first
// looks for any winning script; its length then caps an A* search steered by a pattern table (the
// exact cost of a few chosen groups, which never exceeds the truth), so the first win it reaches
// is a shortest one. When the A* search runs out of states below the cap, the quick script is
// proven shortest. The pattern table grows while short trial searches fail, so easy boards stay
// cheap. All searches share the state and time bounds.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/StopGraph.h"
#include "tools/levels/Swipe.h"

namespace levels {

struct SolveOptions {
    int64_t maxStates = 4'000'000;
    double maxSeconds = 60.0;
};

enum class SolveStatus {
    Solved,     // the script is a shortest win
    Unsolvable, // proven: no script wins
    Stopped,    // a bound stopped the search: the script, if any, is only the best found
    NotModelled, // the board holds a mechanic the slide model does not follow: nothing is claimed
};

struct SolveResult {
    SolveStatus status = SolveStatus::Stopped;
    std::optional<std::vector<Swipe>> script;
    int lowerBound = 0; // no win is shorter
    int64_t states = 0;
    double seconds = 0.0;
    std::string reason; // why the level cannot be won, or which bound stopped the search

    bool Exact() const { return status == SolveStatus::Solved || status == SolveStatus::Unsolvable; }
    bool Solvable() const { return script.has_value(); }
};

SolveResult Solve(const StopGraph& graph, const SolveOptions& options = {});

} // namespace levels
