/*
 * Drives StateSearch directly and holds its results against ReferenceMinimum on random boards. A
 * search is built from a graph, its paint groups and an estimate to steer by, then run with a cap
 * on the script length and a budget. The tests swap the estimate between a growing PatternSet, a
 * LowerBound and a fresh PatternTable, and whichever is used the shortest length must come out the
 * same. Groups and estimate must be built on the graph that is searched.
 */
#include <gtest/gtest.h>

#include <random>

#include "LevelBoards.h"
#include "ReferenceSearch.h"
#include "tools/levels/LowerBound.h"
#include "tools/levels/PatternSet.h"
#include "tools/levels/ScriptReplay.h"
#include "tools/levels/StateSearch.h"

namespace levels {
namespace {

// 2^40 states and a deadline that never comes, so on these small boards a run ends with a win or
// with nothing left to search.
const SearchBudget Unbounded{int64_t{1} << 40, std::chrono::steady_clock::time_point::max()};

void ExpectShortest(const StopGraph& graph, const SearchOutcome& outcome, int expected) {
    if (expected < 0) {
        EXPECT_EQ(SearchOutcome::Kind::Exhausted, outcome.kind);
        return;
    }
    // A failure here leaves only this helper; the caller's loop goes on to its next stage or
    // board.
    ASSERT_EQ(SearchOutcome::Kind::Found, outcome.kind);
    EXPECT_EQ(expected, static_cast<int>(outcome.script.size()));
    EXPECT_TRUE(ReplayScript(graph, outcome.script).won);
}

// Every stage of the tables the solver may steer by: none chosen, each table growing, and several
// small tables over different groups.
TEST(StateSearch, FindsAShortestWinWithEveryPatternTable) {
    std::mt19937 random(5);
    for (int i = 0; i < 20; ++i) {
        const std::vector<std::string> rows = test::RandomRows(random, 7 + i % 2, 7, 15 + i % 3 * 5);
        const StopGraph graph = test::GraphOf(test::PaintableOnly(rows));
        const int expected = test::ReferenceMinimum(graph);
        const PaintGroups groups(graph);
        // The last argument is eight times the stop count, 80 for a graph of 10 stops, so it
        // scales with the board.
        PatternSet patterns(graph, groups, 3, static_cast<size_t>(graph.StopCount()) << 3);
        for (int stage = 0;; ++stage) {
            SCOPED_TRACE("board " + std::to_string(i) + ", stage " + std::to_string(stage));
            const SearchOutcome outcome =
                StateSearch(graph, groups, patterns, 1).Run(SwipeEstimate::Unreachable, Unbounded);
            ExpectShortest(graph, outcome, expected);
            // Asked after the search, so that the final stage, which can grow no further, is
            // searched too.
            if (!patterns.CanGrow(SwipeEstimate::Unreachable)) {
                break;
            }
            patterns.Grow();
        }
    }
}

TEST(StateSearch, FindsOnlyWinsShorterThanTheCap) {
    std::mt19937 random(9);
    for (int i = 0; i < 20; ++i) {
        const StopGraph graph = test::GraphOf(test::PaintableOnly(test::RandomRows(random, 7, 7, 20)));
        const int expected = test::ReferenceMinimum(graph);
        // Without a win (-1), or with one before the first swipe (0), there is no shorter cap
        // worth trying.
        if (expected < 1) {
            continue;
        }
        const PaintGroups groups(graph);
        const LowerBound bound(graph, groups);
        SCOPED_TRACE("board " + std::to_string(i));
        // The cap is exclusive. With a minimum of 5, cap 6 finds the five swipes and cap 5
        // exhausts the search; Exhausted therefore means no win below the cap, not that the board
        // is lost.
        ExpectShortest(graph, StateSearch(graph, groups, bound, 1).Run(expected + 1, Unbounded), expected);
        EXPECT_EQ(SearchOutcome::Kind::Exhausted, StateSearch(graph, groups, bound, 1).Run(expected, Unbounded).kind);
    }
}

TEST(StateSearch, StopsAtTheStateBound) {
    const StopGraph graph = test::GraphOf(test::WindingRows());
    const PaintGroups groups(graph);
    const PatternTable none(graph);
    // The deadline cannot pass, so the state bound is the one limit that can stop this run.
    const SearchOutcome outcome =
        StateSearch(graph, groups, none, 1).Run(SwipeEstimate::Unreachable, SearchBudget{10, Unbounded.deadline});
    EXPECT_EQ(SearchOutcome::Kind::Stopped, outcome.kind);
    EXPECT_EQ(SearchOutcome::Limit::States, outcome.stoppedBy);
    EXPECT_LE(outcome.states, 11);
}

} // namespace
} // namespace levels
