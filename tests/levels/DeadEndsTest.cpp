#include <gtest/gtest.h>

#include "LevelBoards.h"
#include "tools/levels/DeadEnds.h"

namespace levels {
namespace {

TEST(DeadEnds, ListsTheStopsBehindAOneWayEntryWithTheSwipeIntoThem) {
    const StopGraph graph = test::GraphOf({
        "########",
        "####.###",
        "#S...###",
        "####.###",
        "#....###",
        "########",
    });
    const std::vector<DeadEnd> deadEnds = FindDeadEnds(graph);
    std::vector<Cell> stops;
    for (const DeadEnd& deadEnd : deadEnds) {
        stops.push_back(deadEnd.stop);
        ASSERT_TRUE(deadEnd.entry);
        EXPECT_EQ((Cell{4, 3}), deadEnd.entry->from);
        EXPECT_EQ(Swipe::Up, deadEnd.entry->swipe);
        EXPECT_EQ((Cell{2, 3}), deadEnd.lostSquare);
    }
    EXPECT_EQ((std::vector<Cell>{{4, 4}, {4, 1}, {1, 1}}), stops);
}

TEST(DeadEnds, NoneWhereEveryStopCanReachEverySquare) {
    EXPECT_TRUE(FindDeadEnds(test::GraphOf({"#####", "#S..#", "#.#.#", "#...#", "#####"})).empty());
}

TEST(DeadEnds, AStartTheAnimalNeverComesBackToIsNoDeadEnd) {
    // Every slide along the top row passes over the start, so the animal leaves it for good; its
    // square is painted already, and the loop it enters reaches every other square.
    const StopGraph graph = test::GraphOf({
        "#######",
        "#.S...#",
        "#.###.#",
        "#.....#",
        "#######",
    });
    for (const Slide& slide : graph.Slides()) {
        ASSERT_NE(0, slide.to);
    }
    EXPECT_TRUE(FindDeadEnds(graph).empty());
}

TEST(DeadEnds, EveryStopOfALostBoard) {
    const StopGraph graph = test::GraphOf({"#######", "#S....#", "###.###", "###.###", "#######"});
    const std::vector<DeadEnd> deadEnds = FindDeadEnds(graph);
    ASSERT_EQ(static_cast<size_t>(graph.StopCount()), deadEnds.size());
    EXPECT_FALSE(deadEnds.front().entry); // the animal starts in it
}

} // namespace
} // namespace levels
