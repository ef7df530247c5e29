// The publisher's parts as the shipped level base places them: the sign-in at start-up, the banner
// of the in-game HUD, the full-screen ads of the win panel and the developer overlay's ad controls,
// heard through the stand-in kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/device/LogCapture.h"
#include "engine/device/SystemLanguage.h"
#include "engine/io/DataDir.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/board/GameManager.h"
#include "game/data/JsonLoad.h"
#include "game/publisher/ShowAD.h"
#include "game/publisher/StandInKit.h"
#include "tools/sim/ScratchDir.h"
#include "TreePaths.h"

namespace test {
namespace {

using eng::LogLevel;
using publisher::AdEvent;
using Events = std::vector<AdEvent>;

constexpr float FrameTime = 1.0f / 60.0f;
constexpr const char* SignInLines[] = {"初始化成功，登录游戏", "SDK Initialization succeeded. Login to the game",
                                       "登录成功,进入游戏...", "Login successful, enter the game..."};

// The shipped level scenes, with every ad request the kit is asked for in the order it came.
class LevelBase {
public:
    LevelBase() {
        eng::DataDir::SetOverride(data.path());
        eng::SystemLanguage::SetOverride("en_US.UTF-8");
        runner.SetFrameTime(FrameTime);
        for (AdEvent kind : {AdEvent::BannerShown, AdEvent::BannerHidden, AdEvent::InterstitialShown,
                             AdEvent::VideoShown, AdEvent::BigNativeShown, AdEvent::HiddenVideoShown})
            Kit().adEvents().Subscribe(kind, [this](AdEvent event) { events.push_back(event); });
    }
    ~LevelBase() {
        eng::SystemLanguage::SetOverride(std::nullopt);
        eng::DataDir::SetOverride(std::nullopt);
    }

    static publisher::StandInKit& Kit() { return publisher::StandInKit::Get(); }
    void Open(const std::string& level) {
        ASSERT_EQ(runner.LoadScene(std::string(board::GameManager::LevelScenePrefix) + level), std::nullopt);
        runner.RunFrames(1);
    }
    void RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(std::lround(seconds / FrameTime))); }
    // The object at the path, shown or not.
    eng::GameObject& Object(const std::string& path) {
        const size_t slash = path.find('/');
        eng::GameObject* root = runner.engine().Find(path.substr(0, slash));
        eng::Transform* found = root ? root->transform().Find(path.substr(slash + 1)) : nullptr;
        if (!found) throw std::runtime_error("no object " + path);
        return found->gameObject();
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(eng::UiSystem::Get().Tap(Object(path))) << path;
        runner.RunFrames(1);
    }
    int Coins() const { return data::JsonLoad::instance->valores.actualCoins; }
    long TimesLogged(const char* line) const {
        const std::vector<eng::LogLine> lines = log.Lines();
        return std::ranges::count(lines, eng::LogLine{LogLevel::Debug, line});
    }

    eng::LogCapture log;
    Events events;

private:
    sim::ScratchDir data;
    eng::HeadlessRunner runner{test::SourceDir() / "content"};
};

// The kit signs in once a run, whichever level comes first; every level start shows the banner,
// and a win asks for the large native ad and an interstitial.
TEST(LevelBaseAds, EachLevelStartAsksForTheBannerAndAWinForTheFullScreenAdsAfterOneSignIn) {
    LevelBase level;
    level.Open("1A");
    for (const char* line : SignInLines) EXPECT_EQ(level.TimesLogged(line), 1) << line;
    EXPECT_EQ(level.events, Events{AdEvent::BannerShown});

    board::GameManager::instance->WinGame();
    level.RunSeconds(0.1f);
    EXPECT_EQ(level.events, (Events{AdEvent::BannerShown, AdEvent::BigNativeShown, AdEvent::InterstitialShown}));

    level.events.clear();
    level.Open("1B");
    EXPECT_EQ(level.events, Events{AdEvent::BannerShown});
    for (const char* line : SignInLines) EXPECT_EQ(level.TimesLogged(line), 1) << line;
}

// The overlay's reward control pays only for a video watched to the end, and the coin box and the
// shop's balance show what was paid.
TEST(LevelBaseAds, TheOverlaysRewardControlPaysAWatchedVideoAndTheCoinDisplaysFollow) {
    for (bool ready : {true, false}) {
        SCOPED_TRACE(ready ? "a video ready" : "no video");
        LevelBase level;
        level.Open("1A");
        LevelBase::Kit().Configure({.rewardedVideoReady = ready, .rewardedVideoSeconds = 1});
        level.Object("Canvas/DebugScreen").SetActive(true);
        const int before = level.Coins();
        level.Tap("Canvas/DebugScreen/Tools/Ads/btReward");
        level.RunSeconds(1.5f);
        const int paid = ready ? publisher::ShowAD::RewardCoins : 0;
        EXPECT_EQ(level.Coins(), before + paid);
        for (const char* display : {"Canvas/HUD/Coins/txCoin", "Canvas/Shop/Panel/Box/txCoins"})
            EXPECT_EQ(level.Object(display).GetComponent<eng::Text>()->text, std::to_string(before + paid)) << display;
    }
}

TEST(LevelBaseAds, TheOverlaysControlsAskForEachKindOfAd) {
    LevelBase level;
    level.Open("1A");
    level.Object("Canvas/DebugScreen").SetActive(true);
    level.events.clear();
    for (const char* control : {"btBanner", "btInters", "btHiddenVideo"})
        level.Tap(std::string("Canvas/DebugScreen/Tools/Ads/") + control);
    EXPECT_EQ(level.events, (Events{AdEvent::BannerShown, AdEvent::InterstitialShown, AdEvent::HiddenVideoShown}));
}

} // namespace
} // namespace test
