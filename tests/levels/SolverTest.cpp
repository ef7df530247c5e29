/*
 * Runs Solve over drawn and random boards and judges its answers by other means: minimums worked
 * out by hand, ReplayScript playing the returned script, and ReferenceMinimum searching the same
 * graph. Scripts are not compared with each other, because a board may have several shortest ones;
 * the length and a winning replay are what count. Exact must hold for a proof that no script
 * exists, but not for a search cut short by a bound.
 */
#include <gtest/gtest.h>

#include <random>

#include "LevelBoards.h"
#include "ReferenceSearch.h"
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
    // Zero is a real minimum: the start square is painted before any swipe, so a board of that one
    // square is already won.
    int minSwipes;
};

TEST(Solver, FindsHandCheckedMinimumSwipes) {
    // The ring needs its fourth swipe for a single square: R, D and L paint three sides and leave
    // (1, 2) to U. On the one-way board R U D L takes 4, while going down first, R D L R U, takes
    // 5.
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
    // The first board has squares that lie on no slide. In the second each square lies on some
    // slide, yet no single script collects them all, so looking for unpaintable squares is not
    // enough to prove it lost.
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
    const StopGraph graph = test::GraphOf(test::WindingRows());
    const SolveResult full = Solve(graph);
    ASSERT_EQ(SolveStatus::Solved, full.status);
    // The winding board has to need more than 20 states, or this bound would not be met and the
    // status would be Solved.
    const SolveResult bounded = Solve(graph, SolveOptions{20, 60.0});
    EXPECT_EQ(SolveStatus::Stopped, bounded.status);
    EXPECT_FALSE(bounded.Exact());
    // One state past the bound is allowed for.
    EXPECT_LE(bounded.states, 21);
    // A search that was stopped may know only a weak lower bound, but it must not exceed the true
    // minimum.
    EXPECT_LE(bounded.lowerBound, static_cast<int>(full.script->size()));
    EXPECT_NE(std::string::npos, bounded.reason.find("state bound"));
}

struct RandomFamily {
    int boards;
    int minSide;
    int sides; // sides from minSide to minSide + sides - 1
    bool paintableOnly;
};

// Small boards, and larger ones on which the first trial searches fail and the pattern table grows.
TEST(Solver, AgreesWithPlainSearchOnRandomBoards) {
    const RandomFamily families[] = {{150, 5, 3, false}, {40, 8, 1, true}};
    std::mt19937 random(7);
    for (const RandomFamily& family : families) {
        int solvable = 0;
        for (int i = 0; i < family.boards; ++i) {
            // With three sides the width changes on every board and the height on every third, so
            // board 5 is 7 wide and 6 high. The last argument of RandomRows cycles through 15, 20,
            // 25 and 30; since 4 and 9 share no factor, 36 boards meet every pairing of it with
            // the nine shapes.
            const int width = family.minSide + i % family.sides;
            const int height = family.minSide + (i / family.sides) % family.sides;
            std::vector<std::string> rows = test::RandomRows(random, width, height, 15 + i % 4 * 5);
            if (family.paintableOnly) {
                rows = test::PaintableOnly(rows);
            }
            const StopGraph graph = test::GraphOf(rows);
            const int expected = test::ReferenceMinimum(graph);
            const SolveResult result = Solve(graph);
            std::string drawing;
            for (const std::string& row : rows) drawing += row + "\n";
            SCOPED_TRACE(drawing);
            if (expected < 0) {
                EXPECT_EQ(SolveStatus::Unsolvable, result.status);
                continue;
            }
            ++solvable;
            // This has to end the test on failure, because the script is dereferenced next.
            ASSERT_EQ(SolveStatus::Solved, result.status);
            EXPECT_EQ(expected, static_cast<int>(result.script->size()));
            const ReplayOutcome replay = ReplayScript(graph, *result.script);
            EXPECT_TRUE(replay.won);
            // The win must come on the last swipe; an earlier one would mean that the script
            // carries swipes it does not need.
            EXPECT_EQ(expected, replay.wonAfter);
        }
        // At least 30 of the 150 small boards and 8 of the 40 larger ones.
        EXPECT_GE(solvable, family.boards / 5); // the comparison must not be only about lost boards
    }
}

} // namespace
} // namespace levels
