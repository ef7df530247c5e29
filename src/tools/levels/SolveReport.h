#pragma once
// What `mudslide-levels solve` prints: a one-line JSON record, or a few lines for a designer.
#include <string>

#include "tools/levels/LevelAnalysis.h"

namespace levels {

class SolveReport {
public:
    // {"solvable": bool, "exact": bool, "swipes": int, "script": "U R ...", "states": int,
    //  "seconds": float, "dead_ends": [[x, z], ...]}
    static std::string JsonLine(const LevelAnalysis& level);
    static std::string Text(const LevelAnalysis& level);
    // "7 swipes", "unsolvable", "stopped (at least 9)": the answer in a few words.
    static std::string Verdict(const SolveResult& solve);
};

} // namespace levels
