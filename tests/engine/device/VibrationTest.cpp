#include "engine/device/Vibration.h"

#include <gtest/gtest.h>

namespace {

using eng::Vibration;

TEST(Vibration, EveryRequestIsKeptButOnlyPositiveLengthsPulse) {
    Vibration::ClearRequests();
    std::vector<int64_t> felt;
    Vibration::SetBackend([&](int64_t milliseconds) { felt.push_back(milliseconds); });
    for (int64_t length : std::vector<int64_t>{30, 0, 60, -5, 5000000000}) {
        Vibration::Vibrate(length);
    }
    Vibration::SetBackend(nullptr);
    Vibration::Vibrate(30);
    EXPECT_EQ(Vibration::Requests(), (std::vector<int64_t>{30, 0, 60, -5, 5000000000, 30}));
    EXPECT_EQ(felt, (std::vector<int64_t>{30, 60, 5000000000}));
    Vibration::ClearRequests();
    EXPECT_TRUE(Vibration::Requests().empty());
}

} // namespace
