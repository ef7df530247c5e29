// Deaths in the shipped levels, played headless through the real content: the restart of the first
// sub-level, the death screen with its countdown, the paid retry and the retry after a video. A
// hazard is put on the animal's first slide, and scene changes are held so their target can be read.
#include <gtest/gtest.h>

#include "game/board/GameManager.h"
#include "game/board/PlayerControl.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/board/Settled.h"
#include "game/data/JsonLoad.h"
#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Time.h"
#include "engine/device/LogCapture.h"
#include "engine/io/DataDir.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiSystem.h"
#include "game/publisher/StandInKit.h"
#include "tools/sim/ScratchDir.h"
#include "game/ui/UIManager.h"
#include "TreePaths.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using eng::SwipeDirection;

// Turns seconds into frame counts in Wait and NextLoad, and the constructor sets the runner's
// frame time from it, so all three stay in step.
constexpr float FramesPerSecond = 60;
// Must stay above one second: the video test waits one second less than this and expects the video
// to be still playing.
constexpr float VideoSeconds = 3;

std::string Level(const std::string& rest) { return std::string(board::GameManager::LevelScenePrefix) + rest; }

// One run of a level scene; only one exists at a time.
class LevelRun {
public:
    LevelRun() {
        eng::DataDir::SetOverride(data.path());
        runner.SetFrameTime(1.0f / FramesPerSecond);
        runner.engine().scenes().HoldLoads(true);
        publisher::StandInKit::Get().Configure({.rewardedVideoSeconds = VideoSeconds});
    }
    // The override is global and would otherwise outlive this run, leaving later tests pointed at
    // its scratch folder.
    ~LevelRun() { eng::DataDir::SetOverride(std::nullopt); }

    // Opens the level scene and puts a hazard on the cell (x, z).
    void Open(const std::string& level, int x, int z) {
        ASSERT_EQ(runner.LoadScene(Level(level)), std::nullopt);
        runner.RunFrames(10);
        eng::GameObject& hazard = runner.engine().CreateObject("Spikes");
        hazard.SetTag("Damage");
        hazard.transform().SetPosition({static_cast<float>(x), 0, static_cast<float>(z)});
        hazard.AddComponent<eng::BoxCollider>();
    }
    // Plays out the queued swipe first, so that Settled is not asked before the animal has been
    // sent off, then allows up to 600 frames (10 s) for the board to come to rest. The time of
    // death is therefore the moment the board settled, and the delays in the tests count from
    // there. A failed ASSERT leaves only this helper, not the test that called it.
    void Die(SwipeDirection towardsTheHazard) {
        runner.Swipe(towardsTheHazard);
        runner.RunFrames(static_cast<int>(runner.queuedFrames()));
        ASSERT_TRUE(runner.RunUntil(board::Settled, 600));
        ASSERT_TRUE(Manager().dead);
        diedAt = eng::Time::time();
    }
    void Tap(const std::string& path) {
        eng::GameObject* control = runner.engine().Find(path);
        ASSERT_NE(control, nullptr) << path;
        ASSERT_TRUE(eng::UiSystem::Get().Tap(*control)) << path;
        runner.RunFrame();
    }
    // Rounds to the nearest frame: 1.9 s gives 114 frames even if the float product falls just
    // short of 114.
    void Wait(float seconds) { runner.RunFrames(static_cast<int>(seconds * FramesPerSecond + 0.5f)); }
    // The scene a change has asked for, once it is asked for within the time.
    std::optional<std::string> NextLoad(float withinSeconds) {
        eng::SceneManager& scenes = runner.engine().scenes();
        // The extra frame makes up for the cut-off fraction, so 3 s allows 181 frames. Running out
        // of time is an ordinary answer, which the test of the video closed early expects.
        if (!runner.RunUntil([&] { return scenes.loadPending(); }, static_cast<int>(withinSeconds * FramesPerSecond) + 1))
            return std::nullopt;
        return scenes.pendingScene();
    }
    bool Shown(const std::string& path) { return runner.engine().Find(path) != nullptr; }
    double SinceDeath() const { return eng::Time::time() - diedAt; }
    // Manager, Hud and Saved look their instance up on each call and dereference it unchecked, so
    // they may be used only once Open has loaded a level.
    board::GameManager& Manager() { return *board::GameManager::instance.Get(); }
    ui::UIManager& Hud() { return *ui::UIManager::instance.Get(); }
    data::Valores& Saved() { return data::JsonLoad::instance.Get()->valores; }

private:
    // Declared before the runner, so it is destroyed after it: the engine is gone before its data
    // folder object is.
    sim::ScratchDir data;
    eng::LogCapture log;
    eng::HeadlessRunner runner{test::SourceDir() / "content"};
    double diedAt = 0;
};

TEST(DeathFlow, ADeathInTheFirstSubLevelRestartsItAboutOneAndAHalfSecondsLaterAndUnlocksTheSkip) {
    LevelRun run;
    // The animal starts on (1, 7), so a swipe down meets the hazard three cells along its column.
    run.Open("1A", 1, 4);
    run.Die(SwipeDirection::Down);
    EXPECT_FALSE(run.Shown("Canvas/DeathHud"));
    EXPECT_EQ(run.NextLoad(3), Level("1A"));
    // The tolerance of 0.05 s is three frames at 60 frames a second.
    EXPECT_NEAR(run.SinceDeath(), 1.5, 0.05);
    // The requested load is held, so the old scene is still there and its canvas can be looked at.
    EXPECT_TRUE(run.Shown("Canvas/LoadScreen"));
    EXPECT_FALSE(run.Shown("Canvas/DeathStage1Reload")) << "the loading screen takes the restart notice's place";
    EXPECT_TRUE(run.Manager().soLogoHaybolt->boolNextLevel);
    EXPECT_EQ(run.Manager().soLogoHaybolt->lockedLevel, 1);
}

TEST(DeathFlow, ADeathInTheSecondSubLevelCountsDownOnTheDeathScreenAndThenGoesBackToTheFirst) {
    LevelRun run;
    run.Open("1B", 4, 7);
    run.Die(SwipeDirection::Right);
    EXPECT_TRUE(run.Shown("Canvas/DeathHud"));
    EXPECT_TRUE(run.Shown("Canvas/DeathHud/Notice"));
    // The two waits straddle the two-second mark: the notice is still up at 1.9 s and gone at 2.1
    // s.
    run.Wait(1.9f);
    EXPECT_TRUE(run.Shown("Canvas/DeathHud/Notice"));
    run.Wait(0.2f);
    EXPECT_FALSE(run.Shown("Canvas/DeathHud/Notice"));
    const float left = run.Hud().afterDeathChooseTime;
    EXPECT_LT(left, run.Hud().fixedAfterDeathChooseTime) << "the death panel started its countdown";
    EXPECT_EQ(run.NextLoad(left + 1), Level("1A"));
    // 2.1 s were already waited when the rest of the countdown was read, and the load follows 0.4
    // s after it runs out. With 5 s left it would come 7.5 s after the death.
    EXPECT_NEAR(run.SinceDeath(), 2.1 + left + 0.4, 0.05);
}

TEST(DeathFlow, APaidRetryChargesItsPriceOnceAndReloadsTheSubLevel) {
    struct Case {
        // The first case spends the balance down to exactly zero. In the second, three taps with
        // two prices held must leave one, so the taps after the first cost nothing.
        int pricesHeld, taps, pricesLeft;
    } cases[] = {{1, 1, 0}, {2, 3, 1}};
    for (const Case& c : cases) {
        LevelRun flow;
        flow.Open("1B", 4, 7);
        const int price = flow.Manager().valorReviveDimond;
        // With a price of zero every balance below would be zero and the test would prove nothing.
        ASSERT_GT(price, 0);
        flow.Saved().diamond = c.pricesHeld * price;
        flow.Die(SwipeDirection::Right);
        flow.Wait(1);
        // Despite its name, this button takes the diamonds; the video starts from btCoinsRevive.
        for (int tap = 0; tap < c.taps; ++tap) flow.Tap("Canvas/DeathHud/Panel/btAdRessurection");
        EXPECT_EQ(flow.Saved().diamond, c.pricesLeft * price) << c.taps << " taps";
        EXPECT_EQ(flow.NextLoad(1), Level("1B"));
    }
}

TEST(DeathFlow, AVideoRetryPaysOutOnlyWhenWatchedToTheEndAndTheCountdownHoldsWhileItPlays) {
    for (bool watched : {true, false}) {
        LevelRun flow;
        flow.Open("1B", 4, 7);
        flow.Die(SwipeDirection::Right);
        flow.Wait(1);
        flow.Tap("Canvas/DeathHud/Panel/btCoinsRevive");
        const float held = flow.Hud().afterDeathChooseTime;
        flow.Wait(VideoSeconds - 1);
        // Compared exactly, since a single frame of countdown would already change the value.
        EXPECT_EQ(flow.Hud().afterDeathChooseTime, held) << "the countdown ran during the video";
        if (!watched) flow.Tap("Canvas/Ads/video/btClose");
        // About one second of the video is left, so two are enough for its reward. After an early
        // close the same two seconds must pass without a load, which also needs the countdown to
        // have more than that left.
        const std::optional<std::string> next = flow.NextLoad(2);
        if (watched) {
            EXPECT_EQ(next, Level("1B"));
        } else {
            EXPECT_EQ(next, std::nullopt) << "a video closed early pays nothing";
            EXPECT_LT(flow.Hud().afterDeathChooseTime, held) << "the countdown goes on";
        }
    }
}

} // namespace
} // namespace test
