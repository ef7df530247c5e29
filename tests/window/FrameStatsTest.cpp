#include <gtest/gtest.h>

#include "engine/backend/sdl/FrameStats.h"

namespace eng {
namespace {

FrameStats StatsOf(std::initializer_list<double> times) {
    FrameStats stats;
    for (double t : times) stats.Add(t);
    return stats;
}

TEST(FrameStats, NoFramesGiveZero) {
    FrameStats stats;
    EXPECT_EQ(stats.Average(), 0);
    EXPECT_EQ(stats.Percentile(0.99), 0);
}

TEST(FrameStats, AverageOfAllFrames) { EXPECT_DOUBLE_EQ(StatsOf({10, 20, 30, 60}).Average(), 30); }

// Out of a hundred frames, one slow one is the 1 % the 99th percentile leaves out; two are not.
TEST(FrameStats, NinetyNinthPercentileLeavesOutTheSlowestHundredth) {
    FrameStats oneSlow, twoSlow;
    for (int i = 0; i < 98; ++i) {
        oneSlow.Add(5);
        twoSlow.Add(5);
    }
    oneSlow.Add(6);
    oneSlow.Add(90);
    twoSlow.Add(80);
    twoSlow.Add(90);
    EXPECT_EQ(oneSlow.Percentile(0.99), 6);
    EXPECT_EQ(twoSlow.Percentile(0.99), 80);
}

TEST(FrameStats, PercentileOfFewFramesIsTheSlowest) {
    EXPECT_EQ(StatsOf({3, 9, 1}).Percentile(0.99), 9);
    EXPECT_EQ(StatsOf({3, 9, 1}).Percentile(0.5), 3);
}

} // namespace
} // namespace eng
