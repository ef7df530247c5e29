// How the HUD writes the countdown, the clock's pitch and the overlay's times.
#include <gtest/gtest.h>

#include "game/ui/HudFormat.h"

namespace test {
namespace {

using ui::HudFormat;

// Halves go to the even number, so 2.5 shows 02 while 3.5 shows 04. Time below zero stays at 00,
// and a third digit is kept.
TEST(HudFormat, TheCountdownShowsTheNearestWholeSecondInAtLeastTwoDigits) {
    const struct {
        float left;
        const char* shown;
    } cases[] = {{10, "10"}, {7.6f, "08"}, {7.4f, "07"}, {2.5f, "02"}, {3.5f, "04"}, {0.4f, "00"},
                 {-0.7f, "00"}, {123, "123"}};
    for (const auto& c : cases) EXPECT_EQ(HudFormat::Countdown(c.left), c.shown) << c.left;
}

// Each pitch holds from its whole second up to just below the next: 7.5 still gives 1.1, and 7
// gives 1.2. No pitch means no tick.
TEST(HudFormat, TheClockTicksHigherAsTheTimeRunsOutExceptBetweenThreeAndFourSeconds) {
    const struct {
        float left;
        std::optional<float> pitch;
    } cases[] = {{10, std::nullopt}, {8.01f, std::nullopt}, {8, 1.1f}, {7.5f, 1.1f}, {7, 1.2f}, {6, 1.3f},
                 {5, 1.4f}, {4.5f, 1.4f}, {4, std::nullopt}, {3.01f, std::nullopt}, {3, 1.5f}, {2.2f, 1.5f},
                 {2, 1.7f}, {0, 1.7f}, {-1, 1.7f}};
    for (const auto& c : cases) EXPECT_EQ(HudFormat::ClockPitch(c.left), c.pitch) << c.left;
}

TEST(HudFormat, OverlayTimesShowMinutesAndSecondsAndDifferencesSecondsAndHundredths) {
    EXPECT_EQ(HudFormat::OverlayTime(0), "00:00");
    EXPECT_EQ(HudFormat::OverlayTime(65.9f), "01:05");
    EXPECT_EQ(HudFormat::OverlayTime(3725), "02:05") << "hours are not shown";
    // The floats 0.58f and 2.05f lie just under their decimals, so the hundredths must be rounded;
    // cutting them off would give +0.57 and +2.04.
    EXPECT_EQ(HudFormat::OverlayDifference(0.58f), "+0.58");
    EXPECT_EQ(HudFormat::OverlayDifference(2.05f), "+2.05");
    EXPECT_EQ(HudFormat::OverlayDifference(61.25f), "+1.25") << "minutes are not shown";
}

} // namespace
} // namespace test
