// The channel the kit's advertisement events go out on: listeners of a kind in the order they
// subscribed, also while one of them announces or leaves in the middle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/publisher/AdEventChannel.h"

namespace test {
namespace {

using publisher::AdEvent;
using publisher::AdEventChannel;
using ::testing::ElementsAre;

TEST(AdEventChannelTest, AListenerThatAnnouncesOrUnsubscribesLeavesTheRestInOrder) {
    AdEventChannel channel;
    std::vector<std::string> heard;
    AdEventChannel::Subscription last = 0;
    channel.Subscribe(AdEvent::BannerShown, [&](AdEvent) {
        heard.push_back("first");
        channel.Announce(AdEvent::BannerHidden);
    });
    channel.Subscribe(AdEvent::BannerHidden, [&](AdEvent) { heard.push_back("hidden"); });
    channel.Subscribe(AdEvent::BannerShown, [&](AdEvent) {
        heard.push_back("second");
        channel.Unsubscribe(last);
    });
    last = channel.Subscribe(AdEvent::BannerShown, [&](AdEvent) { heard.push_back("third"); });
    channel.Announce(AdEvent::BannerShown);
    EXPECT_THAT(heard, ElementsAre("first", "hidden", "second"));
    heard.clear();
    channel.Announce(AdEvent::BannerShown);
    EXPECT_THAT(heard, ElementsAre("first", "hidden", "second"));
}

} // namespace
} // namespace test
