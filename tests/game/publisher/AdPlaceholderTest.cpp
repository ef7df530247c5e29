// Ad requests of every kind reach the advertisement manager's placeholder views.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/publisher/ADManager.h"
#include "game/publisher/AdPlaceholderView.h"
#include "game/publisher/InGame.h"
#include "game/publisher/MineSDKManager.h"
#include "game/publisher/OnEnableAds.h"
#include "game/publisher/PublisherLevel.h"
#include "game/publisher/RewardedVideoView.h"
#include "game/publisher/ShowAD.h"
#include "game/publisher/StandInKit.h"

namespace test {
namespace {

using publisher::AdEvent;
using publisher::MineSDKManager;
using Names = std::vector<std::string>;

// An object that joins the level with the component on it, as a shown panel does.
template <class C>
void Show(PublisherLevel& level) {
    // The new object is active, so adding the component also enables it, and that is when these
    // components ask for their ads.
    level.engine().CreateObject("panel").AddComponent<C>();
}

struct RequestCase {
    const char* name;
    std::function<void(PublisherLevel&)> request;
    // Names come in the order of the views, not of the requests: an OnEnableAds object asks for
    // the large native ad first, yet "inter" is listed before "bigNative".
    Names shown;
};

TEST(AdPlaceholderTest, EachKindOfRequestShowsItsPlaceholder) {
    const std::vector<RequestCase> cases{
        {"an InGame object shown", Show<publisher::InGame>, {"banner"}},
        {"an OnEnableAds object shown", Show<publisher::OnEnableAds>, {"inter", "bigNative"}},
        {"the banner control", [](PublisherLevel& l) { l.control->ShowBanner(); }, {"banner"}},
        {"the interstitial control", [](PublisherLevel& l) { l.control->ShowInters(); }, {"inter"}},
        {"the wrapper's native ad", [](PublisherLevel&) { MineSDKManager::ShowBigNative(); }, {"bigNative"}},
        {"the rewarded video control", [](PublisherLevel& l) { l.control->ShowReward(); }, {"video"}},
        {"the hidden video control", [](PublisherLevel& l) { l.control->ShowHiddenVideo(); }, {}},
    };
    for (const RequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new level for each case, so a placeholder left up by one request cannot count for the
        // next.
        PublisherLevel level;
        c.request(level);
        level.RunFrames(1);
        EXPECT_EQ(level.Shown(), c.shown);
    }
}

TEST(AdPlaceholderTest, AKitThatDidNotComeUpShowsNothing) {
    PublisherLevel level({.initialisationFails = true});
    level.control->ShowBanner();
    level.control->ShowInters();
    Show<publisher::OnEnableAds>(level);
    level.control->ShowReward();
    level.RunFrames(1);
    EXPECT_EQ(level.Shown(), Names{});
}

TEST(AdPlaceholderTest, TheHiddenVideoIsPlayedAndLoggedWithNothingShown) {
    PublisherLevel level;
    int played = 0;
    // Subscribed before the request, since an announcement reaches only those listening when it is
    // made.
    level.kit().adEvents().Subscribe(AdEvent::HiddenVideoShown, [&](AdEvent) { ++played; });
    level.control->ShowHiddenVideo();
    level.RunFrames(1);
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(level.log.Contains(eng::LogLevel::Debug, "特殊激励视频播放"));
}

TEST(AdPlaceholderTest, OnlyTheBannerIsHiddenByAnEventTheOthersOnlyEverShow) {
    PublisherLevel level;
    publisher::AdEventChannel& events = level.kit().adEvents();
    // Announced on the channel itself and checked without running a frame, so the views must
    // answer within the call.
    events.Announce(AdEvent::BannerShown);
    EXPECT_EQ(level.Shown(), Names{"banner"});
    events.Announce(AdEvent::BannerHidden);
    EXPECT_EQ(level.Shown(), Names{});

    for (AdEvent event : {AdEvent::InterstitialShown, AdEvent::VideoShown, AdEvent::BigNativeShown})
        events.Announce(event);
    // Neither event may take down the three views now up, and the hidden video has no view of its
    // own to add.
    for (AdEvent event : {AdEvent::BannerHidden, AdEvent::HiddenVideoShown}) events.Announce(event);
    EXPECT_EQ(level.Shown(), (Names{"inter", "video", "bigNative"}));
}

TEST(AdPlaceholderTest, AnOnEnableAdsObjectAsksAgainEachTimeItIsShown) {
    PublisherLevel level;
    std::vector<AdEvent> heard;
    for (AdEvent kind : {AdEvent::InterstitialShown, AdEvent::BigNativeShown})
        level.kit().adEvents().Subscribe(kind, [&](AdEvent event) { heard.push_back(event); });
    eng::GameObject& panel = level.engine().CreateObject("panel");
    // Adding the component to an active object is the first showing and the switch off and on is
    // the second. Each asks for the native ad, then the interstitial, which makes four events.
    panel.AddComponent<publisher::OnEnableAds>();
    panel.SetActive(false);
    panel.SetActive(true);
    level.RunFrames(1);
    EXPECT_EQ(heard, (std::vector<AdEvent>{AdEvent::BigNativeShown, AdEvent::InterstitialShown,
                                            AdEvent::BigNativeShown, AdEvent::InterstitialShown}));
}

TEST(AdPlaceholderTest, ClosedViewsStayClosedAndAGoneManagerHearsNoMore) {
    PublisherLevel level;
    level.control->ShowInters();
    MineSDKManager::ShowBigNative();
    level.RunFrames(1);
    // Views 1 and 3 are the interstitial and the large native ad, the two asked for above.
    for (eng::GameObject* view : {level.views[1], level.views[3]}) view->GetComponent<publisher::AdPlaceholderView>()->Close();
    level.RunFrames(1);
    EXPECT_EQ(level.Shown(), Names{});

    level.engine().Destroy(&level.ads->gameObject());
    // Destroy is given a frame to take effect before the next requests, which must then find no
    // manager listening.
    level.RunFrames(1);
    level.control->ShowBanner();
    level.control->ShowInters();
    level.RunFrames(1);
    EXPECT_EQ(level.Shown(), Names{});
}

// The next scene's banner object wakes, and asks, before its advertisement manager has started.
TEST(AdPlaceholderTest, ABannerAskedForWhileASceneIsBuiltShowsOnceItsManagerHasStarted) {
    PublisherLevel level;
    // Removed at once, so the old manager cannot answer the request that follows. That request is
    // made while no manager exists, and the new one must still show the banner when it starts.
    level.engine().DestroyNow(level.ads->gameObject());
    Show<publisher::InGame>(level);
    level.engine().CreateObject("ADManager").AddComponent<publisher::ADManager>().banner = level.views[0];
    level.RunFrames(1);
    EXPECT_EQ(level.Shown(), Names{"banner"});
}

TEST(AdPlaceholderTest, TheVideoPlaceholderCountsDownAndGoesAwayWhenTheVideoEnds) {
    PublisherLevel level({.rewardedVideoSeconds = 3});
    level.control->ShowReward();
    const eng::Text& timeLeft = *level.views[2]->GetComponent<publisher::RewardedVideoView>()->txTimeLeft;
    // The text rounds the time left up to whole seconds: just under 3 s still reads "3", and about
    // 1.5 s reads "2" after the next run. The last run uses up the 3 s, and one more frame lets
    // the view go.
    level.RunFrames(2); // shown at the end of the first
    EXPECT_EQ(timeLeft.text, "3");
    level.RunSeconds(1.5f);
    EXPECT_EQ(timeLeft.text, "2");
    level.RunSeconds(1.5f);
    level.RunFrames(1);
    EXPECT_EQ(level.Shown(), Names{});
}

} // namespace
} // namespace test
