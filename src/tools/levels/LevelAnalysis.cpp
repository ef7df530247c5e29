/*
 * Builds the board, then its stop graph, then the solver's answer and the dead ends, stopping with
 * an error if the board or graph fails. A board that cannot be modelled still succeeds, with its
 * graph but no search.
 */
#include "tools/levels/LevelAnalysis.h"

namespace levels {

std::optional<LevelAnalysis> LevelAnalysis::Of(const LevelSource& level, const SolveOptions& options,
                                               std::string* error) {
    const std::optional<Board> board = Board::FromImage(level.image, error, level.objects);
    if (!board) {
        return std::nullopt;
    }
    std::optional<StopGraph> graph = StopGraph::Build(*board, error);
    if (!graph) {
        return std::nullopt;
    }
    if (!board->UnmodelledSlot().empty()) {
        SolveResult solve;
        solve.status = SolveStatus::NotModelled;
        solve.reason = "the board holds " + board->UnmodelledSlot() +
                       ", a mechanic or hazard that moves in time, which the slide model does not follow";
        return LevelAnalysis{std::move(*graph), std::move(solve), {}};
    }
    SolveResult solve = Solve(*graph, options);
    std::vector<DeadEnd> deadEnds = FindDeadEnds(*graph);
    // The graph is moved out only after both searches have read it.
    return LevelAnalysis{std::move(*graph), std::move(solve), std::move(deadEnds)};
}

} // namespace levels
