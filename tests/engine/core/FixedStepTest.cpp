/*
 * Checks how many physics steps fall into each frame and which delta time each callback sees.
 * StepCounter counts in FixedUpdate and closes the count in Update, which relies on a frame's
 * steps running before its Update. The runner advances time by a set amount per frame, so the step
 * patterns can be listed exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"
#include "engine/core/Time.h"

namespace test {

// Counts the physics steps of each frame and the times each step sees.
class StepCounter : public eng::Component {
public:
    int stepsThisFrame = 0;
    std::vector<int> stepsPerFrame;
    std::vector<float> stepDeltas, frameDeltas;
    void FixedUpdate() override {
        ++stepsThisFrame;
        stepDeltas.push_back(eng::Time::deltaTime());
    }
    void Update() override {
        // Stores the count and resets it in one go; a frame without steps still adds a 0, so the
        // list has one entry per frame.
        stepsPerFrame.push_back(std::exchange(stepsThisFrame, 0));
        frameDeltas.push_back(eng::Time::deltaTime());
    }
};

struct StepPatternCase {
    const char* name;
    float frameTime;
    // Its length also sets how many frames the case runs.
    std::vector<int> stepsPerFrame;
};

// Makes a failed case print its name instead of the raw bytes of the struct.
void PrintTo(const StepPatternCase& c, std::ostream* out) { *out << c.name; }

class StepPattern : public CoreTest, public ::testing::WithParamInterface<StepPatternCase> {};

TEST_P(StepPattern, FramesGetThePhysicsStepsTheirTimeHasReached) {
    const StepPatternCase& c = GetParam();
    auto& counter = engine().CreateObject("Counter").AddComponent<StepCounter>();
    runner.SetFrameTime(c.frameTime);
    runner.RunFrames(static_cast<int>(c.stepsPerFrame.size()));
    EXPECT_EQ(counter.stepsPerFrame, c.stepsPerFrame);
    for (float dt : counter.stepDeltas) EXPECT_FLOAT_EQ(dt, 0.02f) << "a step's delta time is the step length";
    // The cap of a third of a second matters only for the stall case.
    for (float dt : counter.frameDeltas) EXPECT_FLOAT_EQ(dt, std::min(c.frameTime, 1.0f / 3));
}

INSTANTIATE_TEST_SUITE_P(
    DefaultStep, StepPattern,
    ::testing::Values(
        // 60 frames a second against 50 steps: every sixth frame has none, from the first on.
        StepPatternCase{"SixtyFramesASecond", 1.0f / 60, {0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1}},
        StepPatternCase{"FramesAsLongAsSteps", 0.02f, {1, 1, 1, 1, 1}},
        StepPatternCase{"FortyFramesASecond", 0.025f, {1, 1, 1, 2, 1, 1, 1, 2}},
        StepPatternCase{"ThirtyThreeFramesASecond", 0.03f, {1, 2, 1, 2, 1, 2}},
        StepPatternCase{"TwentyFramesASecond", 0.05f, {2, 3, 2, 3}},
        // A stall advances game time by a third of a second at most.
        StepPatternCase{"Stall", 2.0f, {16, 17, 17}}),
    [](const auto& info) { return std::string(info.param.name); });

using FixedStepTest = CoreTest;

TEST_F(FixedStepTest, TheStepLengthIsASettingOfTheRun) {
    eng::Time::SetFixedDeltaTime(0.04f);
    auto& counter = engine().CreateObject("Counter").AddComponent<StepCounter>();
    runner.RunFrames(12);
    // Twelve frames of 1/60 s make 0.2 s, room for five steps of 0.04 s. The first is due at 0.04
    // s, which the third frame reaches at 0.05 s.
    EXPECT_EQ(counter.stepsPerFrame, (std::vector<int>{0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1}));
    EXPECT_EQ(eng::Time::frameCount(), 12u);
    EXPECT_NEAR(eng::Time::time(), 0.2, 1e-6);
}

} // namespace test
