#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sstream>

#include "engine/core/CoreTest.h"
#include "engine/core/Seq.h"
#include "engine/core/Time.h"

namespace test {

using eng::TouchPhase;
using eng::Vec2;

// Writes down the input of every frame it sees.
class InputRecorder : public eng::Component {
public:
    std::vector<std::vector<eng::Touch>> touches;
    std::vector<std::vector<eng::Key>> keys;
    void Update() override {
        touches.push_back(eng::Input::touches());
        std::vector<eng::Key> down;
        for (eng::Key k : {eng::Key::Up, eng::Key::Escape, eng::Key::F7})
            if (eng::Input::GetKeyDown(k)) down.push_back(k);
        keys.push_back(down);
    }
};

class HeadlessRunnerTest : public CoreTest {
protected:
    InputRecorder& recorder = engine().CreateObject("Recorder").AddComponent<InputRecorder>();
};

struct SwipeCase {
    eng::SwipeDirection direction;
    Vec2 step;
};

TEST_F(HeadlessRunnerTest, ASwipeIsDownThenOneLongStepThenUpOverThreeFrames) {
    const float d = eng::HeadlessRunner::SwipeStep;
    const SwipeCase cases[] = {{eng::SwipeDirection::Up, {0, d}}, {eng::SwipeDirection::Down, {0, -d}},
                               {eng::SwipeDirection::Right, {d, 0}}, {eng::SwipeDirection::Left, {-d, 0}}};
    const Vec2 centre = eng::Input::screenSize() * 0.5f;
    for (const SwipeCase& c : cases) {
        recorder.touches.clear();
        runner.Swipe(c.direction, 3);
        EXPECT_EQ(runner.queuedFrames(), 3u);
        runner.RunFrames(4);
        ASSERT_EQ(recorder.touches.size(), 4u);
        const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
        const Vec2 positions[] = {centre, centre + c.step, centre + c.step};
        const Vec2 deltas[] = {{0, 0}, c.step, {0, 0}};
        for (int f = 0; f < 3; ++f) {
            ASSERT_EQ(recorder.touches[f].size(), 1u);
            const eng::Touch& t = recorder.touches[f][0];
            EXPECT_EQ(t.fingerId, 3);
            EXPECT_EQ(t.phase, phases[f]) << f;
            EXPECT_EQ(t.position, positions[f]) << f;
            EXPECT_EQ(t.deltaPosition, deltas[f]) << f;
        }
        EXPECT_TRUE(recorder.touches[3].empty()) << "no script left: no finger on the screen";
    }
}

TEST_F(HeadlessRunnerTest, ScriptedTouchesAndKeysArriveInTheirOwnFrameOnly) {
    runner.QueueTouch(1, TouchPhase::Began, {10, 10});
    runner.QueueTouch(1, TouchPhase::Moved, {14, 13});
    runner.QueueTouch(1, TouchPhase::Stationary, {14, 13});
    runner.QueueKey(eng::Key::Escape);
    runner.Queue({{}, {eng::Key::Up, eng::Key::F7}});
    runner.RunFrames(6);
    EXPECT_EQ(recorder.touches[1][0].deltaPosition, Vec2(4, 3));
    EXPECT_EQ(recorder.touches[2][0].deltaPosition, Vec2(0, 0));
    using K = std::vector<eng::Key>;
    EXPECT_THAT(recorder.keys, ::testing::ElementsAre(K{}, K{}, K{}, K{eng::Key::Escape},
                                                      K{eng::Key::Up, eng::Key::F7}, K{}));
}

TEST_F(HeadlessRunnerTest, FramesTakeTheSetFrameTime) {
    runner.RunFrames(30);
    EXPECT_NEAR(eng::Time::time(), 0.5, 1e-6) << "60 frames a second unless told otherwise";
    runner.SetFrameTime(0.1f);
    runner.RunFrames(5);
    EXPECT_NEAR(eng::Time::time(), 1.0, 1e-6);
    EXPECT_EQ(eng::Time::frameCount(), 35u);
}

TEST_F(HeadlessRunnerTest, RunUntilStopsInTheFrameThePredicateHoldsAndSaysWhetherItDid) {
    EXPECT_TRUE(runner.RunUntil([] { return eng::Time::frameCount() == 7; }, 100));
    EXPECT_EQ(eng::Time::frameCount(), 7u);
    EXPECT_FALSE(runner.RunUntil([] { return false; }, 20));
    EXPECT_EQ(eng::Time::frameCount(), 27u);
}

// Moves by every finger step and waits between moves, so its end state depends on the whole run.
class Follower : public eng::Component {
public:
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
    runner.RunFrames(90);
    const eng::Vec3 euler = follower.transform().eulerAngles();
    follower.trace << "end " << euler.y;
    return follower.trace.str();
}

TEST(HeadlessRuns, ARunStartsWithNoInputWhateverCameBefore) {
    eng::Touch held;
    held.phase = TouchPhase::Stationary;
    eng::Input::SetFrame({held}, {eng::Key::Escape});
    eng::HeadlessRunner runner(CoreContent());
    EXPECT_EQ(eng::Input::touchCount(), 0) << "seen by creation steps of the first scene";
    EXPECT_FALSE(eng::Input::GetKeyDown(eng::Key::Escape));
}

TEST(HeadlessRuns, TheSameScriptPlayedTwiceEndsInTheSameState) {
    const std::string first = PlayScript();
    EXPECT_EQ(PlayScript(), first);
    EXPECT_THAT(first, ::testing::HasSubstr("pulse@")) << "the run did exercise timed sequences";
}

} // namespace test
