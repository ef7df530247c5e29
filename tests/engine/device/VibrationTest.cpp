/*
 * Checks that vibration requests are recorded whether or not a backend acts on them. The record
 * and the backend are process-wide, so each test clears the record before and after its work.
 */
#include "engine/device/Vibration.h"

#include <gtest/gtest.h>

namespace {

using eng::Vibration;

TEST(Vibration, RequestsAreKeptButOnlyPositiveLengthsPulse) {
    Vibration::ClearRequests();
    std::vector<int64_t> felt;
    // The lambda refers to the local vector felt, so the backend must be removed before this test
    // returns.
    Vibration::SetBackend([&](int64_t milliseconds) { felt.push_back(milliseconds); });
    // 5000000000 does not fit in 32 bits and must come through whole.
    for (int64_t length : std::vector<int64_t>{30, 0, 60, -5, 5000000000}) {
        Vibration::Vibrate(length);
    }
    Vibration::SetBackend(nullptr);
    // Without a backend the request is still recorded, but felt gains nothing.
    Vibration::Vibrate(30);
    EXPECT_EQ(Vibration::Requests(), (std::vector<int64_t>{30, 0, 60, -5, 5000000000, 30}));
    EXPECT_EQ(felt, (std::vector<int64_t>{30, 60, 5000000000}));
    EXPECT_EQ(Vibration::RequestCount(), 6u);
    Vibration::ClearRequests();
    EXPECT_TRUE(Vibration::Requests().empty());
    EXPECT_EQ(Vibration::RequestCount(), 0u);
}

TEST(Vibration, ALongSessionKeepsOnlyTheLatestRequestsButCountsThemAll) {
    Vibration::ClearRequests();
    // Ten more than are kept: requests 0 to 9 drop out, leaving 10 at the front.
    const int64_t total = static_cast<int64_t>(Vibration::KeptRequests) + 10;
    for (int64_t i = 0; i < total; ++i) Vibration::Vibrate(i);
    ASSERT_EQ(Vibration::Requests().size(), Vibration::KeptRequests);
    EXPECT_EQ(Vibration::Requests().front(), 10) << "the oldest went first";
    EXPECT_EQ(Vibration::Requests().back(), total - 1);
    EXPECT_EQ(Vibration::RequestCount(), static_cast<uint64_t>(total));
    Vibration::ClearRequests();
}

} // namespace
