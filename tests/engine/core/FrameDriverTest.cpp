// The engine's frame driver, which the window and the headless runner both play through: queued
// input arrives a frame at a time with each finger's step filled in, and frames take the time
// they are given.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/Time.h"

namespace test {
namespace {

using eng::TouchPhase;
using eng::Vec2;

// Writes down the input of every frame it sees.
class InputRecorder : public eng::Component {
public:
    // One entry per frame, so an index here is the frame's number since the recorder began or
    // since a test last cleared the list.
    std::vector<std::vector<eng::Touch>> touches;
    std::vector<std::vector<eng::Key>> keys;
    void Update() override {
        touches.push_back(eng::Input::touches());
        std::vector<eng::Key> down;
        // Looks at these three keys and no others, and in this order, so an expected list must
        // name Up before Escape before F7 however they were queued.
        for (eng::Key k : {eng::Key::Up, eng::Key::Escape, eng::Key::F7})
            if (eng::Input::GetKeyDown(k)) down.push_back(k);
        keys.push_back(down);
    }
};

class FrameDriverTest : public ::testing::Test {
protected:
    void RunFrames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) driver.RunFrame(seconds);
    }

    eng::FrameDriver driver{CoreContent()};
    // Declared after the driver because members are built in order of declaration and the recorder
    // lives in the driver's engine.
    InputRecorder& recorder = driver.engine().CreateObject("Recorder").AddComponent<InputRecorder>();
};

struct SwipeCase {
    eng::SwipeDirection direction;
    char letter;
    Vec2 step;
};

TEST_F(FrameDriverTest, ASwipeIsDownThenOneLongStepThenUpOverThreeFrames) {
    const float d = eng::FrameDriver::SwipeStep;
    const SwipeCase cases[] = {{eng::SwipeDirection::Up, 'U', {0, d}}, {eng::SwipeDirection::Down, 'D', {0, -d}},
                               {eng::SwipeDirection::Right, 'R', {d, 0}}, {eng::SwipeDirection::Left, 'L', {-d, 0}}};
    const Vec2 centre = eng::Input::screenSize() * 0.5f;
    for (const SwipeCase& c : cases) {
        EXPECT_EQ(eng::SwipeOfLetter(c.letter), c.direction);
        // All four swipes play through one driver, so the list is emptied to make index 0 the
        // first frame of this swipe.
        recorder.touches.clear();
        driver.Swipe(c.direction, 3);
        EXPECT_EQ(driver.queuedFrames(), 3u);
        // Three frames use up the queue and the fourth shows what an empty queue gives.
        RunFrames(4);
        ASSERT_EQ(recorder.touches.size(), 4u);
        const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
        // The finger lifts where its step ended, so the last position repeats and the step of the
        // Ended frame is zero.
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
        EXPECT_TRUE(recorder.touches[3].empty()) << "nothing queued: no finger on the screen";
    }
    // Letters count in upper case only.
    EXPECT_EQ(eng::SwipeOfLetter('u'), std::nullopt);
}

TEST_F(FrameDriverTest, QueuedTouchesAndKeysArriveInTheirOwnFrameOnlyAndFramesTakeTheirTime) {
    driver.QueueTouch(1, TouchPhase::Began, {10, 10});
    driver.QueueTouch(1, TouchPhase::Moved, {14, 13});
    driver.QueueTouch(1, TouchPhase::Stationary, {14, 13});
    driver.QueueKey(eng::Key::Escape);
    // Queues one whole frame, first its touches and then its keys, so both keys go down together.
    driver.Queue({{}, {eng::Key::Up, eng::Key::F7}});
    driver.RunFrame(0.05f);
    driver.RunFrame(0.2f);
    // Six frames in all for five queued ones: 0.05 + 0.2 + 4 * 0.1 = 0.65 s, and the last frame
    // has no input.
    RunFrames(4, 0.1f);
    EXPECT_NEAR(eng::Time::time(), 0.65, 1e-6);
    // No step was given when queuing: (14, 13) less (10, 10) makes (4, 3), and staying in place
    // makes (0, 0).
    EXPECT_EQ(recorder.touches[1][0].deltaPosition, Vec2(4, 3));
    EXPECT_EQ(recorder.touches[2][0].deltaPosition, Vec2(0, 0));
    using K = std::vector<eng::Key>;
    // The first three frames carried touches, so their key lists are empty.
    EXPECT_THAT(recorder.keys, ::testing::ElementsAre(K{}, K{}, K{}, K{eng::Key::Escape},
                                                      K{eng::Key::Up, eng::Key::F7}, K{}));
}

// Input queued while earlier frames are still being played, more at a time than before, comes out
// in the order it went in, each frame's own and nothing left over from the last.
TEST_F(FrameDriverTest, InputQueuedWhilePlayingKeepsItsOrder) {
    const eng::Key keys[] = {eng::Key::Up, eng::Key::Escape, eng::Key::F7};
    std::vector<std::vector<eng::Key>> expected;
    int next = 0;
    // The count in next runs on from one call to the next. Frames 3, 7 and 11 of the 14 get a
    // touch and the others a key, and expected gets an empty key list for a touch frame.
    auto queue = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++next) {
            const eng::Key key = keys[next % 3];
            if (next % 4 == 3) {
                driver.QueueTouch(next, TouchPhase::Began, {1, 1});
                expected.push_back({});
            } else {
                driver.QueueKey(key);
                expected.push_back({key});
            }
        }
    };
    queue(3);
    RunFrames(2);
    queue(9); // the queue fills up while its first place is in the middle
    RunFrames(4);
    queue(2);
    // The queue holds 3 - 2 + 9 - 4 + 2 = 8 frames here. One more is played to see that nothing
    // follows them, which makes 15 in all.
    RunFrames(static_cast<int>(driver.queuedFrames()) + 1);
    expected.push_back({});
    EXPECT_EQ(recorder.keys, expected);
    ASSERT_EQ(recorder.touches.size(), expected.size());
    // An empty key list means a touch frame, except for the last one, which had no input at all.
    for (size_t f = 0; f < expected.size(); ++f)
        EXPECT_EQ(recorder.touches[f].size(), expected[f].empty() && f + 1 < expected.size() ? 1u : 0u) << f;
}

TEST(FrameDriverRuns, StartWithNoInputWhateverCameBefore) {
    eng::Touch held;
    held.phase = TouchPhase::Stationary;
    // Input is shared by the whole process, so what is set here is still there when the driver is
    // built, and its constructor has to clear it.
    eng::Input::SetFrame({held}, {eng::Key::Escape});
    eng::FrameDriver driver(CoreContent());
    EXPECT_EQ(eng::Input::touchCount(), 0) << "seen by creation steps of the first scene";
    EXPECT_FALSE(eng::Input::GetKeyDown(eng::Key::Escape));
}

} // namespace
} // namespace test
