/*
 * Follows a script slide by slide, adding the squares of each slide to a set and noting the first
 * moment that set is full.
 */
#include "tools/levels/ScriptReplay.h"

#include "tools/levels/SquareSet.h"

namespace levels {

ReplayOutcome ReplayScript(const StopGraph& graph, const std::vector<Swipe>& script) {
    const Board& board = graph.GetBoard();
    ReplayOutcome outcome;
    SquareSet painted(board.SquareCount());
    painted.Add(board.SquareIndex(board.Start()));
    // Stop 0 is the start, as in the solver's search.
    int stop = 0;
    outcome.route.push_back(graph.StopCell(stop));
    auto noteWin = [&](int swipes) {
        if (outcome.wonAfter < 0 && painted.FirstMissing() < 0) {
            outcome.wonAfter = swipes;
        }
    };
    // A board whose only square is the start is won after 0 swipes.
    noteWin(0);
    for (size_t i = 0; i < script.size(); ++i) {
        const int slide = graph.SlideFrom(stop, script[i]);
        if (slide == StopGraph::NoSlide) {
            outcome.fault = "swipe " + std::to_string(i + 1) + " (" + Token(script[i]) + ") at " +
                            ToString(graph.StopCell(stop)) + " runs into the wall next to the animal";
            // Leaves won false even if the board was full before: a win after 3 swipes and a wall
            // at the fifth give wonAfter 3 and won false.
            return outcome;
        }
        for (int square : graph.Slides()[slide].squares) {
            painted.Add(square);
        }
        stop = graph.Slides()[slide].to;
        outcome.route.push_back(graph.StopCell(stop));
        noteWin(static_cast<int>(i) + 1);
    }
    outcome.won = outcome.wonAfter >= 0;
    return outcome;
}

} // namespace levels
