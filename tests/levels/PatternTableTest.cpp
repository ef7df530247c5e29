/*
 * Holds the pattern tables to answers worked out in slower, plainer ways. Random boards become
 * stop graphs, whose paint groups feed the tables; a table's values are compared with a
 * breadth-first search, and a growth step with trying each group left. A table, its groups and its
 * graph belong together, since stops and groups are plain indices into them. Growth is driven by
 * asking CanGrow before each Grow, with the bounds passed to the question or set in the
 * PatternSet.
 */
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "LevelBoards.h"
#include "tools/levels/PatternGrowth.h"
#include "tools/levels/PatternSet.h"
#include "tools/levels/PatternTable.h"

namespace levels {
namespace {

// Groups are packed 64 to a word: group 70 is bit 6 of word 1.
bool Paints(const PaintGroups& groups, int slide, int group) {
    return (groups.SlideBits(slide)[group / 64] >> (group % 64)) & 1;
}

// Forward breadth-first search over stops and the chosen groups painted, straight from the slides'
// paint bits: the swipes until every chosen group is painted, or -1.
int SwipesToPaint(const StopGraph& graph, const PaintGroups& groups, const std::vector<int>& chosen, int stop,
                  uint32_t subset) {
    // One bit for each chosen group, so five groups give 31 and none gives 0, which the start
    // state meets at once. The shift needs fewer than 32 groups.
    const uint32_t all = (uint32_t{1} << chosen.size()) - 1;
    // A state's index is the stop shifted past the subset bits: with two groups, stop 3 and subset
    // 1 make 13. Here -1 means not reached yet.
    std::vector<int> distance(graph.StopCount() << chosen.size(), -1);
    std::deque<std::pair<int, uint32_t>> queue{{stop, subset}};
    distance[(stop << chosen.size()) | subset] = 0;
    while (!queue.empty()) {
        const auto [at, painted] = queue.front();
        queue.pop_front();
        const int swipes = distance[(at << chosen.size()) | painted];
        // States leave the queue in order of their swipes, so the first one with the full subset
        // has the fewest.
        if (painted == all) {
            return swipes;
        }
        for (Swipe swipe : AllSwipes) {
            const int slide = graph.SlideFrom(at, swipe);
            if (slide == StopGraph::NoSlide) continue;
            uint32_t next = painted;
            for (size_t i = 0; i < chosen.size(); ++i) {
                // Bit i belongs to chosen[i], not to group number i; the table numbers its subsets
                // the same way, or the two could not be compared.
                next |= Paints(groups, slide, chosen[i]) ? uint32_t{1} << i : 0;
            }
            const int to = graph.Slides()[slide].to;
            // The distance is set when a state is queued, so each state is queued once, with its
            // shortest distance.
            if (distance[(to << chosen.size()) | next] < 0) {
                distance[(to << chosen.size()) | next] = swipes + 1;
                queue.emplace_back(to, next);
            }
        }
    }
    return -1;
}

// Turns the table's marker for out of reach into the -1 that SwipesToPaint returns, so the two
// compare directly.
int TableValue(const PatternTable& table, int stop, uint32_t subset) {
    const uint8_t swipes = table.Swipes(stop, subset);
    return swipes == PatternTable::Never ? -1 : swipes;
}

std::vector<StopGraph> RandomBoards(int count) {
    // The fixed seed makes every run use the same boards, and a smaller count gives the first
    // boards of a larger one.
    std::mt19937 random(11);
    std::vector<StopGraph> graphs;
    for (int i = 0; i < count; ++i) {
        // Board 5, for example, is asked for with 8, 7 and 25; the combinations of arguments
        // repeat after nine boards, but with fresh random draws.
        graphs.push_back(test::GraphOf(test::RandomRows(random, 6 + i % 3, 6 + (i / 3) % 3, 15 + i % 3 * 5)));
    }
    return graphs;
}

// Up to five groups, every other one from the last down, so that the chosen ones are neither the
// first nor in index order.
PatternTable ChosenEveryOther(const StopGraph& graph, const PaintGroups& groups) {
    PatternTable table(graph);
    // With 12 groups this chooses 11, 9, 7, 5, 3 in that order; with 8 it runs out after 7, 5, 3,
    // 1.
    for (int group = groups.GroupCount() - 1; group >= 0 && table.Chosen().size() < 5; group -= 2) {
        table = table.With(graph, groups, group);
    }
    return table;
}

TEST(PatternTable, HoldsTheExactSwipesForItsGroupsFromEveryState) {
    for (const StopGraph& graph : RandomBoards(30)) {
        const PaintGroups groups(graph);
        const PatternTable table = ChosenEveryOther(graph, groups);
        for (int stop = 0; stop < graph.StopCount(); ++stop) {
            // Five groups make 32 subsets at each stop, including states that no play from the
            // start need ever reach.
            for (uint32_t subset = 0; subset < (uint32_t{1} << table.Chosen().size()); ++subset) {
                ASSERT_EQ(SwipesToPaint(graph, groups, table.Chosen(), stop, subset), TableValue(table, stop, subset))
                    << "stop " << stop << ", subset " << subset << " of " << table.Chosen().size() << " groups";
            }
        }
    }
}

// The search hands the table all painted groups; only the chosen ones, in chosen order, may count.
TEST(PatternTable, EvaluatesThePaintedSubsetOfItsGroups) {
    for (const StopGraph& graph : RandomBoards(30)) {
        const PaintGroups groups(graph);
        const PatternTable table = ChosenEveryOther(graph, groups);
        for (uint32_t subset = 0; subset < (uint32_t{1} << table.Chosen().size()); ++subset) {
            std::vector<uint64_t> painted(groups.Words(), 0);
            for (int group = 0; group < groups.GroupCount(); ++group) {
                const auto at = std::find(table.Chosen().begin(), table.Chosen().end(), group);
                const bool chosen = at != table.Chosen().end();
                // A chosen group follows its bit in the subset; of the others, those divisible by
                // 3 are painted as noise. With 7, 5, 3, 1 chosen out of 8 groups, subset 2 paints
                // group 5, and the noise adds 0 and 6.
                if (chosen ? (subset >> (at - table.Chosen().begin())) & 1 : group % 3 == 0) {
                    painted[group / 64] |= uint64_t{1} << (group % 64);
                }
            }
            for (int stop = 0; stop < graph.StopCount(); ++stop) {
                const int expected = TableValue(table, stop, subset);
                // Evaluate tells of an unreachable goal by SwipeEstimate's value, not by the
                // table's own Never, hence the translation.
                ASSERT_EQ(expected < 0 ? SwipeEstimate::Unreachable : expected, table.Evaluate(stop, painted.data()));
            }
        }
    }
}

TEST(PatternGrowth, AddsTheGroupThatRaisesTheValueAtTheStartMost) {
    for (const StopGraph& graph : RandomBoards(30)) {
        const PaintGroups groups(graph);
        PatternGrowth growth(graph, groups);
        while (growth.CanGrow(size_t{1} << 16, SwipeEstimate::Unreachable)) {
            // A copy, taken before Grow changes the table, so that each possible next group can be
            // tried on the same starting point.
            const PatternTable before = growth.Table();
            int best = -1;
            for (int group = 0; group < groups.GroupCount(); ++group) {
                if (std::find(before.Chosen().begin(), before.Chosen().end(), group) == before.Chosen().end()) {
                    const PatternTable wider = before.With(graph, groups, group);
                    best = std::max<int>(best, wider.Swipes(0, 0));
                }
            }
            growth.Grow();
            ASSERT_EQ(before.Chosen().size() + 1, growth.Table().Chosen().size());
            // Compares the value and not the group, since several groups may raise it equally.
            // Stop 0 with subset 0 is the start with none of the groups painted.
            ASSERT_EQ(best, growth.Table().Swipes(0, 0));
        }
    }
}

TEST(PatternGrowth, StopsAtItsBounds) {
    const StopGraph graph = test::GraphOf({
        "########",
        "#S....##",
        "#.##.#.#",
        "#......#",
        "########",
    });
    const PaintGroups groups(graph);
    struct Case {
        const char* name;
        size_t maxEntries;
        int enough;
        size_t chosen;
    };
    const size_t stops = graph.StopCount();
    // A table of k groups holds the stop count shifted left by k entries: stops << 2 has room for
    // two groups but not three, and stops alone only for the empty table. In the last case the
    // empty table's value of 0 is already enough.
    const Case cases[] = {
        {"every group", size_t{1} << 20, SwipeEstimate::Unreachable, static_cast<size_t>(groups.GroupCount())},
        {"two groups fit", stops << 2, SwipeEstimate::Unreachable, 2},
        {"no group fits", stops, SwipeEstimate::Unreachable, 0},
        {"nothing to prove", size_t{1} << 20, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatternGrowth growth(graph, groups);
        while (growth.CanGrow(c.maxEntries, c.enough)) {
            growth.Grow();
        }
        EXPECT_EQ(c.chosen, growth.Table().Chosen().size());
    }
}

TEST(PatternGrowth, StopsOnceTheValueAtTheStartIsEnough) {
    for (const StopGraph& graph : RandomBoards(10)) {
        const PaintGroups groups(graph);
        PatternGrowth growth(graph, groups);
        while (growth.CanGrow(size_t{1} << 20, 3)) {
            EXPECT_LT(growth.Table().Swipes(0, 0), 3);
            growth.Grow();
        }
        // Growth may end because no group is left or because the value reached 3; the limit on
        // entries must not be what stops it on these boards.
        const bool full = growth.Table().Chosen().size() == static_cast<size_t>(groups.GroupCount());
        EXPECT_TRUE(full || growth.Table().Swipes(0, 0) >= 3);
    }
}

TEST(PatternSet, StartsATableOverOtherGroupsOnceTheNewestIsFull) {
    for (const StopGraph& graph : RandomBoards(10)) {
        const PaintGroups groups(graph);
        // Room for two groups a table.
        PatternSet patterns(graph, groups, 3, static_cast<size_t>(graph.StopCount()) << 2);
        while (patterns.CanGrow(SwipeEstimate::Unreachable)) {
            patterns.Grow();
        }
        std::vector<int> chosen;
        for (const PatternGrowth& growth : patterns.Tables()) {
            EXPECT_LE(growth.Table().Chosen().size(), 2u);
            chosen.insert(chosen.end(), growth.Table().Chosen().begin(), growth.Table().Chosen().end());
        }
        // adjacent_find sees only neighbours, so sorting is what lets it find a group used by two
        // tables.
        std::sort(chosen.begin(), chosen.end());
        EXPECT_EQ(chosen.end(), std::adjacent_find(chosen.begin(), chosen.end()));
        // Three tables of two groups take six at most; a board with only four groups must have all
        // four used.
        EXPECT_EQ(std::min<size_t>(6, groups.GroupCount()), chosen.size());
    }
}

TEST(PatternSet, EvaluatesTheLargestOfItsTables) {
    std::mt19937 random(3);
    for (const StopGraph& graph : RandomBoards(10)) {
        const PaintGroups groups(graph);
        PatternSet patterns(graph, groups, 3, static_cast<size_t>(graph.StopCount()) << 2);
        while (patterns.CanGrow(SwipeEstimate::Unreachable)) {
            patterns.Grow();
        }
        for (int trial = 0; trial < 50; ++trial) {
            std::vector<uint64_t> painted(groups.Words());
            for (uint64_t& word : painted) {
                // A bit must be set in both draws to survive, which keeps the painted groups
                // sparse. Bits past the last group may be set as well and must not matter.
                word = random() & random();
            }
            const int stop = static_cast<int>(random() % graph.StopCount());
            // Each table's value is a bound on its own, so the set is expected to give the
            // highest, and never less than 0.
            int largest = 0;
            for (const PatternGrowth& growth : patterns.Tables()) {
                largest = std::max(largest, growth.Table().Evaluate(stop, painted.data()));
            }
            EXPECT_EQ(largest, patterns.Evaluate(stop, painted.data()));
        }
    }
}

} // namespace
} // namespace levels
