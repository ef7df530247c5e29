/*
 * Checks that the runner's clock and frame count follow the frames it is asked for, and that a run
 * can be repeated exactly. PlayScript builds its own runner, queues touches and swipes, and lets a
 * Follower turn them and its timed waits into text. Two runs are then compared as strings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/core/CoreTest.h"
#include "engine/core/Seq.h"
#include "engine/core/Time.h"

namespace test {

using eng::TouchPhase;
using eng::Vec2;

using HeadlessRunnerTest = CoreTest;

TEST_F(HeadlessRunnerTest, FramesTakeTheSetFrameTime) {
    runner.RunFrames(30);
    EXPECT_NEAR(eng::Time::time(), 0.5, 1e-6) << "60 frames a second unless told otherwise";
    runner.SetFrameTime(0.1f);
    // Half a second from the first 30 frames and 5 * 0.1 s more make 1.0 s.
    runner.RunFrames(5);
    EXPECT_NEAR(eng::Time::time(), 1.0, 1e-6);
    EXPECT_EQ(eng::Time::frameCount(), 35u);
}

TEST_F(HeadlessRunnerTest, RunUntilStopsInTheFrameThePredicateHoldsAndSaysWhetherItDid) {
    EXPECT_TRUE(runner.RunUntil([] { return eng::Time::frameCount() == 7; }, 100));
    EXPECT_EQ(eng::Time::frameCount(), 7u);
    // The second argument limits the frames: a predicate that never holds uses up all 20, so the
    // count goes from 7 to 27.
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 20));
    EXPECT_EQ(eng::Time::frameCount(), 27u);
}

// Moves by every finger step and waits between moves, so its end state depends on the whole run.
class Follower : public eng::Component {
public:
    // Holds frame numbers and times as well as positions, so a pulse that comes one frame later
    // changes the text.
    std::ostringstream trace;
    void Start() override { StartCoroutine(Pulse()); }
    void Update() override {
        for (const eng::Touch& t : eng::Input::touches())
            transform().Translate({t.deltaPosition.x * 0.01f, 0, t.deltaPosition.y * 0.01f});
        trace << eng::Time::frameCount() << ':' << transform().position().x << ',' << transform().position().z << ';';
    }
    eng::Seq Pulse() {
        for (;;) {
            co_await eng::Wait(0.35f);
            transform().Rotate({0, 15, 0});
            trace << "pulse@" << eng::Time::time() << ';';
        }
    }
};

std::string PlayScript() {
    eng::HeadlessRunner runner(CoreContent());
    auto& follower = runner.engine().CreateObject("Follower").AddComponent<Follower>();
    runner.Swipe(eng::SwipeDirection::Right);
    runner.QueueTouch(0, TouchPhase::Began, {5, 5});
    runner.QueueTouch(0, TouchPhase::Moved, {9, 40});
    runner.Swipe(eng::SwipeDirection::Down, 2);
    // At 60 frames a second this is 1.5 s, long enough for several waits of 0.35 s and for all the
    // queued input.
    runner.RunFrames(90);
    const eng::Vec3 euler = follower.transform().eulerAngles();
    follower.trace << "end " << euler.y;
    return follower.trace.str();
}

TEST(HeadlessRuns, TheSameScriptPlayedTwiceEndsInTheSameState) {
    const std::string first = PlayScript();
    EXPECT_EQ(PlayScript(), first);
    EXPECT_THAT(first, ::testing::HasSubstr("pulse@")) << "the run did exercise timed sequences";
}

} // namespace test
