/*
 * Plays scripts of finger events into a TouchTracker and checks which touches it reports at each
 * frame. The small builder functions make Steps, a TrackerCase strings them together, and the test
 * body sends events to the tracker until a Frame step calls NextFrame and compares the result as
 * text. A separate test checks positions and steps of movement, which the scripts leave out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/sdl/TouchTracker.h"

namespace eng {
namespace {

// A script: events, and after each frame the touches it must hold, written "id:phase".
struct Step {
    // Events use finger and position, except that Cancel takes no position; expected is read for a
    // Frame step alone.
    enum Kind { Press, Move, Release, Cancel, Frame } kind;
    int finger = 0;
    Vec2 position{0, 0};
    std::vector<std::string> expected = {};
};

Step PressAt(int finger, float x, float y) { return {Step::Press, finger, {x, y}}; }
Step MoveTo(int finger, float x, float y) { return {Step::Move, finger, {x, y}}; }
Step ReleaseAt(int finger, float x, float y) { return {Step::Release, finger, {x, y}}; }
Step CancelOf(int finger) { return {Step::Cancel, finger}; }
// An empty list demands that the frame reports no touch at all.
Step FrameHolds(std::vector<std::string> expected) { return {Step::Frame, 0, {}, std::move(expected)}; }

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "began";
    case TouchPhase::Moved: return "moved";
    case TouchPhase::Stationary: return "stationary";
    case TouchPhase::Ended: return "ended";
    case TouchPhase::Canceled: return "canceled";
    }
    // Reached just for a value outside the enum; it then shows up as a mismatch in the compared
    // text.
    return "?";
}

struct TrackerCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const TrackerCase& c, std::ostream* out) { *out << c.name; }

class TouchTrackerTest : public ::testing::TestWithParam<TrackerCase> {};

TEST_P(TouchTrackerTest, ReportsEachPhaseInItsOwnFrame) {
    TouchTracker tracker;
    int frame = 0;
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Press: tracker.Press(step.finger, step.position); break;
        case Step::Move: tracker.Move(step.finger, step.position); break;
        case Step::Release: tracker.Release(step.finger, step.position); break;
        case Step::Cancel: tracker.Cancel(step.finger); break;
        case Step::Frame: {
            std::vector<std::string> got;
            for (const Touch& t : tracker.NextFrame()) got.push_back(std::to_string(t.fingerId) + ":" + PhaseName(t.phase));
            // The order of the touches counts too. A mismatch doesn't stop the script, so later
            // frames are still compared.
            EXPECT_EQ(got, step.expected) << "frame " << frame;
            ++frame;
            break;
        }
        }
    }
}

// A frame shows one phase per finger, so events that crowd into one frame are spread out. Press
// and release together give began, then ended a frame later; lift and press again give ended, then
// began, then stationary.
INSTANTIATE_TEST_SUITE_P(
    Scripts, TouchTrackerTest,
    ::testing::Values(
        TrackerCase{"DragThenLift",
                    {PressAt(0, 10, 10), FrameHolds({"0:began"}), MoveTo(0, 50, 10), FrameHolds({"0:moved"}),
                     FrameHolds({"0:stationary"}), ReleaseAt(0, 60, 10), FrameHolds({"0:ended"}), FrameHolds({})}},
        TrackerCase{"ClickWithinOneFrame",
                    {PressAt(0, 10, 10), ReleaseAt(0, 10, 10), FrameHolds({"0:began"}), FrameHolds({"0:ended"}),
                     FrameHolds({})}},
        TrackerCase{"LiftAndPressAgainWithinOneFrame",
                    {PressAt(0, 10, 10), FrameHolds({"0:began"}), ReleaseAt(0, 10, 10), PressAt(0, 30, 30),
                     FrameHolds({"0:ended"}), FrameHolds({"0:began"}), FrameHolds({"0:stationary"})}},
        TrackerCase{"SecondPressOfAHeldFingerIsIgnored",
                    {PressAt(0, 10, 10), FrameHolds({"0:began"}), PressAt(0, 90, 90), FrameHolds({"0:stationary"})}},
        TrackerCase{"Canceled",
                    {PressAt(1, 10, 10), FrameHolds({"1:began"}), CancelOf(1), FrameHolds({"1:canceled"}),
                     FrameHolds({})}},
        TrackerCase{"TwoFingers",
                    {PressAt(1, 10, 10), FrameHolds({"1:began"}), PressAt(2, 90, 90), MoveTo(1, 20, 10),
                     FrameHolds({"1:moved", "2:began"}), ReleaseAt(1, 20, 10), FrameHolds({"1:ended", "2:stationary"}),
                     FrameHolds({"2:stationary"})}},
        TrackerCase{"EventsOfAnUnknownFingerAreIgnored",
                    {MoveTo(3, 10, 10), ReleaseAt(3, 10, 10), CancelOf(3), FrameHolds({})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TouchTrackerMotion, MovesCarryTheStepSinceTheLastFrame) {
    TouchTracker tracker;
    tracker.Press(0, {100, 100});
    // Uses up the began frame, so that the next step is counted from (100, 100).
    tracker.NextFrame();
    tracker.Move(0, {120, 100});
    tracker.Move(0, {180, 90});
    std::vector<Touch> moved = tracker.NextFrame();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].position, Vec2(180, 90));
    // Two moves in one frame merge into one touch: 180 - 100 = 80 and 90 - 100 = -10, not the step
    // from (120, 100).
    EXPECT_EQ(moved[0].deltaPosition, Vec2(80, -10));
    tracker.Release(0, {200, 90});
    std::vector<Touch> ended = tracker.NextFrame();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].position, Vec2(200, 90));
    // The release carries its own last step, 200 - 180 = 20.
    EXPECT_EQ(ended[0].deltaPosition, Vec2(20, 0));
}

} // namespace
} // namespace eng
