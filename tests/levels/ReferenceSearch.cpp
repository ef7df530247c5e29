/*
 * Finds the fewest swipes that paint a whole board by plain breadth-first search over pairs of
 * stop and painted squares. It drops only states already seen, so the work grows steeply with the
 * number of squares.
 */
#include "ReferenceSearch.h"

#include <algorithm>
#include <deque>
#include <map>

namespace levels::test {

int ReferenceMinimum(const StopGraph& graph) {
    const Board& board = graph.GetBoard();
    std::vector<bool> start(board.SquareCount(), false);
    // The start square counts as painted before the first swipe.
    start[board.SquareIndex(board.Start())] = true;
    std::map<std::pair<int, std::vector<bool>>, int> seen{{{0, start}, 0}};
    std::deque<std::pair<int, std::vector<bool>>> queue{{0, start}};
    while (!queue.empty()) {
        auto [stop, painted] = queue.front();
        queue.pop_front();
        const int swipes = seen[{stop, painted}];
        if (std::all_of(painted.begin(), painted.end(), [](bool p) { return p; })) {
            return swipes;
        }
        for (Swipe swipe : AllSwipes) {
            const int slide = graph.SlideFrom(stop, swipe);
            if (slide == StopGraph::NoSlide) continue;
            std::vector<bool> next = painted;
            for (int square : graph.Slides()[slide].squares) next[square] = true;
            const std::pair<int, std::vector<bool>> state{graph.Slides()[slide].to, next};
            // emplace refuses a known state, so the first and smallest swipe count stands.
            if (seen.emplace(state, swipes + 1).second) queue.push_back(state);
        }
    }
    return -1;
}

} // namespace levels::test
