#include <gtest/gtest.h>

#include <map>
#include <random>

#include "tools/levels/StateTable.h"

namespace levels {
namespace {

// Far more states than the first slots hold, so that the table grows several times, and states
// that differ only in the stop or only in one word.
TEST(StateTable, FindsEveryStateAgainAfterGrowing) {
    std::mt19937_64 random(1);
    StateTable table(2);
    std::map<std::tuple<int, uint64_t, uint64_t>, int> expected;
    for (int i = 0; i < 40000; ++i) {
        const int stop = static_cast<int>(random() % 8);
        const uint64_t bits[2] = {random() % 64, i % 3 == 0 ? 0 : random()};
        const auto [state, added] = table.Insert(stop, bits, table.Hash(stop, bits));
        const auto [known, fresh] = expected.emplace(std::make_tuple(stop, bits[0], bits[1]), state);
        ASSERT_EQ(fresh, added);
        ASSERT_EQ(known->second, state);
    }
    for (const auto& [key, state] : expected) {
        const auto [stop, low, high] = key;
        const uint64_t bits[2] = {low, high};
        const auto [found, added] = table.Insert(stop, bits, table.Hash(stop, bits));
        EXPECT_FALSE(added);
        EXPECT_EQ(state, found);
        EXPECT_EQ(stop, table.Stop(found));
        EXPECT_EQ(low, table.Painted(found)[0]);
        EXPECT_EQ(high, table.Painted(found)[1]);
    }
    EXPECT_EQ(static_cast<int>(expected.size()), table.Size());
}

} // namespace
} // namespace levels
