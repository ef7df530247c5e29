#pragma once
// The difficulty curve: every catalogued level in campaign order with the fewest swipes it takes,
// and the cliffs where the curve drops too far from one modelled level to the next.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/Solver.h"

namespace levels {

struct CurvePoint {
    std::string name;
    int width = 0;
    int height = 0;
    int squares = 0;
    std::string verdict;        // the solver's answer in a few words, or why the level could not be read
    std::optional<int> minimum; // proven fewest swipes; none when the solver cannot model or prove it
    bool modelled = true;       // false on a board with a mechanic that moves in time
    int deadEnds = 0;
    bool hardOnlyObjects = false; // hard mode adds to the board
    std::vector<std::string> mechanics;
    bool cliff = false; // a drop of more than a third from the modelled level before
};

class DifficultyCurve {
public:
    // True when going from one minimum to the next drops by more than a third.
    static bool IsCliff(int before, int after) { return after * 3 < before * 2; }
    // Story levels ("3B") by number, then sub-level; any other level after them, as catalogued.
    static void SortCampaignOrder(std::vector<CurvePoint>& points);
    // Marks each proven minimum that drops too far from the last proven one before it.
    static void MarkCliffs(std::vector<CurvePoint>& points);
    // The curve over the content's catalogue, or nothing (with error) when it cannot be read.
    [[nodiscard]]
    static std::optional<std::vector<CurvePoint>> Of(const std::filesystem::path& contentDir,
                                                     const SolveOptions& options, std::string* error = nullptr);
};

} // namespace levels
