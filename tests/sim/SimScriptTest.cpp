/*
 * Checks how a script's text becomes the simulator's steps: single letters for swipes, "tap:" with
 * a control's path, and "wait:" with seconds. Good scripts are compared step by step, while bad
 * ones must give no steps at all and an error that names the token.
 */
#include <gtest/gtest.h>

#include "tools/sim/SimScript.h"

namespace test {
namespace {

// Runs of spaces and a tab separate tokens alike, and an empty script is valid, with no steps.
TEST(SimScript, ReadsSwipesTapsAndWaits) {
    std::string error;
    auto steps = sim::ParseScript("R  U\ttap:Canvas/WinHud/btNext wait:1.5 L", &error);
    ASSERT_TRUE(steps) << error;
    ASSERT_EQ(steps->size(), 5u);
    EXPECT_EQ((*steps)[0].swipe, 'R');
    EXPECT_EQ((*steps)[1].swipe, 'U');
    EXPECT_EQ((*steps)[2].kind, sim::Step::Kind::Tap);
    EXPECT_EQ((*steps)[2].path, "Canvas/WinHud/btNext");
    EXPECT_EQ((*steps)[3].kind, sim::Step::Kind::Wait);
    EXPECT_FLOAT_EQ((*steps)[3].seconds, 1.5f);
    EXPECT_EQ((*steps)[4].swipe, 'L');
    EXPECT_TRUE(sim::ParseScript("")->empty());
}

TEST(SimScript, RefusesWhatIsNoToken) {
    // Among these, "RU" is two swipes without a space, 600.5 lies just over the limit, and 1e39 is
    // beyond the range of a float.
    for (const char* bad : {"X", "RU", "u", "tap:", "wait:", "wait:-1", "wait:1s", "wait:nan", "tip:A", "wait:4e7",
                            "wait:600.5", "wait:inf", "wait:1e39"}) {
        std::string error;
        // The valid "R" in front shows that one bad token refuses the whole script.
        EXPECT_FALSE(sim::ParseScript(std::string("R ") + bad, &error)) << bad;
        EXPECT_NE(error.find(bad), std::string::npos) << "the message names the token: " << error;
    }
}

TEST(SimScript, AWaitIsBoundedSoItsFramesCanBeCounted) {
    std::string error;
    EXPECT_FALSE(sim::ParseScript("wait:40000000", &error));
    EXPECT_NE(error.find("from 0 to 600 seconds"), std::string::npos) << error;
    // Both ends of the range are allowed, 0 as well as 600.
    const auto longest = sim::ParseScript("wait:600 wait:0");
    ASSERT_TRUE(longest);
    EXPECT_FLOAT_EQ((*longest)[0].seconds, sim::MaxWaitSeconds);
}

} // namespace
} // namespace test
