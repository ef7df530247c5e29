#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <random>

#include "LevelBoards.h"
#include "tools/levels/ScriptReplay.h"
#include "tools/levels/Solver.h"

namespace levels {
namespace {

// A one-way entry: from (4, 4) the animal can drop into the lower part, but never climbs back to
// the top row.
const std::vector<std::string> OneWayEntry = {
    "########",
    "####.###",
    "#S...###",
    "####.###",
    "#....###",
    "########",
};

struct KnownBoard {
    const char* name;
    std::vector<std::string> rows;
    int minSwipes;
};

TEST(Solver, FindsHandCheckedMinimumSwipes) {
    const KnownBoard boards[] = {
        {"only the start", {"###", "#S#", "###"}, 0},
        {"one corridor", {"#####", "#S..#", "#####"}, 1},
        {"a corner", {"#####", "#S..#", "###.#", "###.#", "#####"}, 2},
        {"empty cell passed over", {"#####", "#S_.#", "#####"}, 1},
        {"a ring, one swipe per side", {"#####", "#S..#", "#.#.#", "#...#", "#####"}, 4},
        {"one-way entry, the top first", OneWayEntry, 4},
    };
    for (const KnownBoard& board : boards) {
        SCOPED_TRACE(board.name);
        const StopGraph graph = test::GraphOf(board.rows);
        const SolveResult result = Solve(graph);
        ASSERT_EQ(SolveStatus::Solved, result.status);
        ASSERT_TRUE(result.script);
        EXPECT_EQ(board.minSwipes, static_cast<int>(result.script->size()));
        EXPECT_TRUE(ReplayScript(graph, *result.script).won);
    }
}

TEST(Solver, ProvesBoardsThatCannotBeWon) {
    const KnownBoard boards[] = {
        // The stem below the corridor is only ever crossed, never slid along.
        {"a square no slide paints", {"#######", "#S....#", "###.###", "###.###", "#######"}, 0},
        // Left and right each drop one way into a pocket the other cannot reach.
        {"two pockets", {"###########", "####.#.####", "####.S.####", "####.#.####", "#....#....#", "###########"}, 0},
    };
    for (const KnownBoard& board : boards) {
        SCOPED_TRACE(board.name);
        const SolveResult result = Solve(test::GraphOf(board.rows));
        EXPECT_EQ(SolveStatus::Unsolvable, result.status);
        EXPECT_TRUE(result.Exact());
        EXPECT_FALSE(result.Solvable());
        EXPECT_FALSE(result.reason.empty());
    }
}

TEST(Solver, SaysWhenABoundStoppedIt) {
    const StopGraph graph = test::GraphOf({
        "#######",
        "####.S#",
        "###...#",
        "#...#.#",
        "#.o.oo#",
        "#.#...#",
        "#.#..##",
        "#######",
    });
    const SolveResult full = Solve(graph);
    ASSERT_EQ(SolveStatus::Solved, full.status);
    const SolveResult bounded = Solve(graph, SolveOptions{20, 60.0});
    EXPECT_EQ(SolveStatus::Stopped, bounded.status);
    EXPECT_FALSE(bounded.Exact());
    EXPECT_LE(bounded.states, 21);
    EXPECT_LE(bounded.lowerBound, static_cast<int>(full.script->size()));
    EXPECT_NE(std::string::npos, bounded.reason.find("state bound"));
}

// Plain breadth-first search over stops and painted squares: slow, obviously right.
int ReferenceMinimum(const StopGraph& graph) {
    const Board& board = graph.GetBoard();
    std::vector<bool> start(board.SquareCount(), false);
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
            if (seen.emplace(state, swipes + 1).second) queue.push_back(state);
        }
    }
    return -1;
}

std::vector<std::string> RandomRows(std::mt19937& random, int width, int height, int wallPercent) {
    std::vector<std::string> rows(height, std::string(width, '#'));
    for (int r = 1; r + 1 < height; ++r) {
        for (int c = 1; c + 1 < width; ++c) {
            rows[r][c] = static_cast<int>(random() % 100) < wallPercent ? '#' : '.';
        }
    }
    rows[1 + random() % (height - 2)][1 + random() % (width - 2)] = 'S';
    return rows;
}

TEST(Solver, AgreesWithPlainSearchOnRandomBoards) {
    std::mt19937 random(7);
    int solvable = 0;
    for (int i = 0; i < 150; ++i) {
        const std::vector<std::string> rows = RandomRows(random, 5 + i % 3, 5 + (i / 3) % 3, 15 + i % 4 * 5);
        const StopGraph graph = test::GraphOf(rows);
        const int expected = ReferenceMinimum(graph);
        const SolveResult result = Solve(graph);
        std::string drawing;
        for (const std::string& row : rows) drawing += row + "\n";
        SCOPED_TRACE(drawing);
        if (expected < 0) {
            EXPECT_EQ(SolveStatus::Unsolvable, result.status);
            continue;
        }
        ++solvable;
        ASSERT_EQ(SolveStatus::Solved, result.status);
        EXPECT_EQ(expected, static_cast<int>(result.script->size()));
        const ReplayOutcome replay = ReplayScript(graph, *result.script);
        EXPECT_TRUE(replay.won);
        EXPECT_EQ(expected, replay.wonAfter);
    }
    EXPECT_GE(solvable, 30); // the comparison must not be only about lost boards
}

} // namespace
} // namespace levels
