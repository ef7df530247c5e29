#pragma once
// Everything the tools know about one level image: its stop graph, the solver's answer and the
// dead ends.
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/LevelSource.h"
#include "tools/levels/DeadEnds.h"
#include "tools/levels/Solver.h"
#include "tools/levels/StopGraph.h"

namespace levels {

struct LevelAnalysis {
    StopGraph graph;
    SolveResult solve;
    std::vector<DeadEnd> deadEnds;

    // Fails on an image that is not a level in the standard palette, or whose board is open.
    [[nodiscard]]
    static std::optional<LevelAnalysis> Of(const LevelSource& level, const SolveOptions& options,
                                           std::string* error = nullptr);
};

} // namespace levels
