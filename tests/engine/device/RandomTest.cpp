/*
 * Pins down the seeded number generator: equal seeds give equal sequences, and the integer and
 * float ranges keep their bounds. The integer range leaves out its maximum, while the float range
 * may return either end.
 */
#include "engine/device/Random.h"

#include <climits>
#include <gtest/gtest.h>
#include <set>

namespace {

using eng::Random;

// Takes the generator by reference, so the draws move it on. Values run from 0 to 999.
std::vector<int> Draws(Random& random, int count) {
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(random.Range(0, 1000));
    }
    return draws;
}

TEST(Random, SameSeedSameNumbersOnEveryBuild) {
    Random first;
    Random second(Random::DefaultSeed);
    EXPECT_EQ(Draws(first, 100), Draws(second, 100));
    Random seeded(42);
    // Pinned: golden replays depend on these never changing with the compiler or library.
    EXPECT_EQ(Draws(seeded, 8), (std::vector<int>{742, 102, 9, 193, 476, 584, 754, 407}));
    Random other(43);
    // Seeding again restarts the sequence that the eight pinned draws had advanced, so seeds 42
    // and 43 are compared from their starts.
    seeded.Seed(42);
    EXPECT_NE(Draws(seeded, 100), Draws(other, 100));
}

TEST(Random, IntegerRangeExcludesItsMaximumAndReachesEveryOtherValue) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        seen.insert(value);
    }
    // The seven values are -3 to 3; 4 is excluded.
    EXPECT_EQ(seen.size(), 7u);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 4294967295, does not fit in an int.
        const int wide = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
    // An empty or reversed integer range yields its first argument.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random random(9);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Range(0.1f, 0.3f);
        ASSERT_GE(value, 0.1f);
        ASSERT_LE(value, 0.3f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        // Unlike integers, reversed float bounds still span the interval between them.
        const float reversed = random.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
    }
    EXPECT_LT(lowest, 0.101f);
    EXPECT_GT(highest, 0.299f);
    EXPECT_EQ(random.Range(1.5f, 1.5f), 1.5f);
}

} // namespace
