/*
 * Starts coroutines of type eng::Seq on a component and checks in which frame they go on, in what
 * order they run and when their frames are freed. The helper coroutines report through a log or
 * through variables passed by reference, so those must outlive the sequence. A test starts one
 * with StartCoroutine, which runs it up to its first wait, then moves time on with RunFrame or
 * RunFrames and reads what was written. How many frames are run, and how long each one is, decides
 * what should have happened by then.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"
#include "engine/core/FramePool.h"
#include "engine/core/Seq.h"
#include "engine/core/Time.h"

namespace test {

using ::testing::ElementsAre;
using Log = std::vector<std::string>;

// Never waits; the co_return alone makes it a coroutine. The entry is taken by value, so the
// coroutine frame has its own copy.
eng::Seq Note(Log& log, std::string entry) {
    log.push_back(entry);
    co_return;
}

eng::Seq Inner(Log& log, float wait) {
    log.push_back("inner begins");
    // A negative wait skips the co_await altogether. That differs from waiting zero seconds, which
    // would still cost a frame.
    if (wait >= 0) co_await eng::Wait(wait);
    log.push_back("inner ends");
}

// Waits twice, first through Inner and then on its own for 0.1 s, so "outer resumes" in the log
// shows that Inner has finished while Outer has not.
eng::Seq Outer(Log& log, float innerWait) {
    log.push_back("outer begins");
    co_await Inner(log, innerWait);
    log.push_back("outer resumes");
    co_await eng::Wait(0.1f);
    log.push_back("outer ends");
}

// Remembers the frame a wait ended in.
eng::Seq WaitThenRecord(float seconds, uint64_t& frame, double& time) {
    co_await eng::Wait(seconds);
    // Read straight after the wait, so both values belong to the frame that resumed it. They keep
    // the caller's zeros if the wait never ends.
    frame = eng::Time::frameCount();
    time = eng::Time::time();
}

// Clears `alive` when the sequence's frame is freed, however it ends.
struct FrameGuard {
    bool* alive;
    // Destroying a suspended coroutine destroys its locals, so this runs even when the code after
    // the wait never does.
    ~FrameGuard() { *alive = false; }
};

// The two flags together tell how it ended: `alive` false with `resumed` true means it ran to its
// end, both false after a start means it was destroyed while waiting.
eng::Seq Guarded(bool& alive, bool& resumed, float wait) {
    alive = true;
    FrameGuard guard{&alive};
    co_await eng::Wait(wait);
    resumed = true;
}

class SequenceTest : public CoreTest {
protected:
    // Built after the CoreTest base, so the engine is there already. The reference is good only
    // until the object is destroyed, which a scene load does too.
    eng::Component& host = engine().CreateObject("Host").AddComponent<LifecycleProbe>();
    Log log;
};

TEST_F(SequenceTest, RunsAtOnceUpToItsFirstWait) {
    // No frame is run in this test: everything logged here happened inside StartCoroutine.
    host.StartCoroutine(Outer(log, 0.1f));
    EXPECT_THAT(log, ElementsAre("outer begins", "inner begins"));
    host.StartCoroutine(Note(log, "no wait at all"));
    EXPECT_EQ(log.back(), "no wait at all");
}

struct WaitCase {
    float frameTime;
    int framesBefore; // frames run before the sequence starts
    float wait;
    // Counted from the start of the engine, not of the sequence: 10 frames before and 0.05 s at 60
    // frames a second (3 frames) give 13.
    uint64_t resumeFrame;
};

void PrintTo(const WaitCase& c, std::ostream* out) {
    *out << "wait " << c.wait << " s from frame " << c.framesBefore << " at " << c.frameTime << " s a frame";
}

// Takes only the parameter interface, because TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class WaitTiming : public SequenceTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTiming, ResumesOnTheFirstFrameAtOrPastItsTime) {
    const WaitCase c = GetParam();
    runner.SetFrameTime(c.frameTime);
    runner.RunFrames(c.framesBefore);
    const double startTime = eng::Time::time();
    uint64_t frame = 0;
    double time = 0;
    host.StartCoroutine(WaitThenRecord(c.wait, frame, time));
    // Runs at least three frames more than needed, so a late resume shows up as a wrong frame
    // number and not just as 0.
    runner.RunFrames(static_cast<int>(c.resumeFrame) + 3);
    EXPECT_EQ(frame, c.resumeFrame);
    // Guards against resuming too early; the small margin allows for rounding in the summed frame
    // times.
    EXPECT_GE(time - startTime, c.wait - 1e-6);
}

// A wait that is no whole number of frames rounds up: 0.06 s at 0.025 s a frame is not over after
// two frames (0.05 s) but is after three (0.075 s).
INSTANTIATE_TEST_SUITE_P(Waits, WaitTiming,
                         ::testing::Values(WaitCase{1.0f / 60, 0, 0.05f, 3}, WaitCase{1.0f / 60, 0, 0.5f, 30},
                                           WaitCase{1.0f / 60, 0, 1.0f, 60}, WaitCase{1.0f / 60, 10, 0.05f, 13},
                                           WaitCase{0.02f, 0, 0.1f, 5}, WaitCase{0.025f, 0, 0.06f, 3},
                                           WaitCase{0.1f, 0, 0.25f, 3}, WaitCase{1.0f / 60, 0, 0.001f, 1},
                                           // a wait of zero or less: the next frame
                                           WaitCase{1.0f / 60, 0, 0, 1}, WaitCase{1.0f / 60, 4, 0, 5},
                                           WaitCase{1.0f / 60, 0, -1, 1}));

TEST_F(SequenceTest, AZeroWaitStartedInAFrameStepResumesInTheNextFrameNotLaterInTheSameOne) {
    uint64_t startedIn = 0, frame = 0;
    double time = 0;
    AddProbe("starter", [&](LifecycleProbe& p) {
        p.onUpdate = [&](LifecycleProbe& self) {
            // The update runs in each of the three frames, and only the first may start a
            // sequence; a second one would overwrite `frame`.
            if (startedIn) return;
            startedIn = eng::Time::frameCount();
            self.StartCoroutine(WaitThenRecord(0, frame, time));
        };
    });
    runner.RunFrames(3);
    EXPECT_EQ(frame, startedIn + 1);
}

TEST_F(SequenceTest, AnAwaitedSequenceRunsInsideTheOneAwaitingIt) {
    // With frames of 0.05 s the inner wait of 0.1 s ends in frame 2. The outer wait of 0.1 s
    // begins there and ends in frame 4.
    runner.SetFrameTime(0.05f);
    host.StartCoroutine(Outer(log, 0.1f));
    runner.RunFrame();
    EXPECT_THAT(log, ElementsAre("outer begins", "inner begins"));
    runner.RunFrame();
    EXPECT_THAT(log, ElementsAre("outer begins", "inner begins", "inner ends", "outer resumes"));
    runner.RunFrames(2);
    EXPECT_EQ(log.back(), "outer ends");

    log.clear();
    host.StartCoroutine(Outer(log, -1)); // the inner one never waits: all of it runs at once
    // "outer ends" is missing because Outer's own wait of 0.1 s is still to come.
    EXPECT_THAT(log, ElementsAre("outer begins", "inner begins", "inner ends", "outer resumes"));
}

TEST_F(SequenceTest, WaitUntilChecksFromTheNextFrameAndResumesInTheFrameItHolds) {
    int checks = 0;
    bool ready = false;
    // The coroutine reaches its captures through the lambda object, so the lambda has a name and
    // stays in scope while the sequence runs. Called as a temporary, it would leave the captures
    // dangling.
    auto sequence = [&]() -> eng::Seq {
        co_await eng::WaitUntil([&] {
            ++checks;
            return ready;
        });
        log.push_back("ready");
    };
    host.StartCoroutine(sequence());
    EXPECT_EQ(checks, 0);
    runner.RunFrames(3);
    // One check a frame and none at the start. The condition turning true is then seen by the
    // fourth check, in the next frame.
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(log.empty());
    ready = true;
    runner.RunFrame();
    EXPECT_THAT(log, ElementsAre("ready"));
}

TEST_F(SequenceTest, EndsWithItsObjectAndFreesItsFrame) {
    runner.SetFrameTime(0.1f);
    bool alive = false, resumed = false;
    host.StartCoroutine(Guarded(alive, resumed, 0.1f));
    // Destroyed in the very frame the wait ends: a dying object's sequence does not go on.
    const eng::Handle<eng::GameObject> victim(&host.gameObject());
    AddProbe("killer", [&](LifecycleProbe& p) { p.onUpdate = [&](LifecycleProbe&) { eng::Destroy(victim.Get()); }; });
    runner.RunFrames(2);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(alive);
}

// Whether a wait can be awaited as a temporary, straight in the co_await expression.
eng::Seq WaitOn(std::shared_ptr<bool> flag) {
    // The wait is a named local because its condition owns a shared_ptr. The parameter and the
    // condition each hold a reference to the flag while the sequence is suspended.
    eng::WaitUntil ready([flag] { return *flag; });
    co_await ready;
}

// True when operator co_await can be called on an rvalue of the type. It is only evaluated at
// compile time; nothing is awaited.
template <class Awaitable>
concept AwaitableAsTemporary = requires(Awaitable&& wait) { std::move(wait).operator co_await(); };

TEST_F(SequenceTest, ConditionWaitEndingWithItsObjectReleasesWhatItOwnsOnce) {
    const auto owned = std::make_shared<bool>(false);
    host.StartCoroutine(WaitOn(owned));
    runner.RunFrame();
    const long held = owned.use_count();
    EXPECT_GT(held, 1);
    const eng::Handle<eng::GameObject> victim(&host.gameObject());
    AddProbe("killer", [&](LifecycleProbe& p) { p.onUpdate = [&](LifecycleProbe&) { eng::Destroy(victim.Get()); }; });
    runner.RunFrames(2);
    // Exactly one owner must be left, the test itself. A condition that was never released would
    // leave more, one released twice would leave fewer.
    EXPECT_EQ(owned.use_count(), 1);

    // A temporary wait may hold only what needs no release.
    const auto owning = [held = std::shared_ptr<bool>()] { return *held; };
    const auto referring = [&owned] { return *owned; };
    // The two lambdas differ in what they capture: a shared_ptr, whose destructor has work to do,
    // against a plain reference, which needs none.
    static_assert(!AwaitableAsTemporary<eng::WaitUntil<decltype(owning)>>);
    static_assert(AwaitableAsTemporary<eng::WaitUntil<decltype(referring)>>);
}

TEST_F(SequenceTest, EndsWithItsSceneButASurvivorsSequenceGoesOn) {
    Load("lifecycle");
    bool sceneAlive = false, sceneResumed = false, survivorAlive = false, survivorResumed = false;
    engine().Find("A")->GetComponent<LifecycleProbe>()->StartCoroutine(Guarded(sceneAlive, sceneResumed, 0.1f));
    LifecycleProbe& survivor = AddProbe("survivor"); // the scene load took the fixture's host away
    // Must come before the next load, which would otherwise take the survivor away with the scene.
    engine().DontDestroyOnLoad(survivor.gameObject());
    survivor.StartCoroutine(Guarded(survivorAlive, survivorResumed, 0.1f));
    Load("base");
    // Checked before any frame is run: the load itself frees the sequences of the objects it
    // removes.
    EXPECT_FALSE(sceneAlive);
    EXPECT_TRUE(survivorAlive);
    runner.RunFrames(10);
    EXPECT_FALSE(sceneResumed);
    EXPECT_TRUE(survivorResumed);
}

// Sequences are started all through play (every stop, every coin): the frame of one that ended is
// kept and handed to the next of its size, so that starting them does not allocate.
TEST_F(SequenceTest, AnEndedSequencesFrameServesTheNextOne) {
    bool alive = false, resumed = false;
    host.StartCoroutine(Guarded(alive, resumed, 0.1f));
    // Taken while the sequence runs, when its frame is in use and so not among the kept ones. Its
    // end adds one.
    const size_t keptWhileRunning = eng::FramePool::kept();
    runner.RunFrames(10);
    ASSERT_TRUE(resumed);
    EXPECT_EQ(eng::FramePool::kept(), keptWhileRunning + 1);
    // Each round starts the same coroutine, so the size fits: the start takes the kept frame out
    // and the end puts it back.
    for (int i = 0; i < 3; ++i) {
        resumed = false;
        host.StartCoroutine(Guarded(alive, resumed, 0.1f));
        EXPECT_EQ(eng::FramePool::kept(), keptWhileRunning) << "the kept frame was taken again";
        runner.RunFrames(10);
        EXPECT_TRUE(resumed);
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(eng::FramePool::kept(), keptWhileRunning + 1);
}

TEST_F(SequenceTest, SwitchingItsComponentOffDoesNotStopIt) {
    bool alive = false, resumed = false;
    host.StartCoroutine(Guarded(alive, resumed, 0.1f));
    // This switches off the component only; its object stays active.
    host.SetEnabled(false);
    runner.RunFrames(10);
    EXPECT_TRUE(resumed);
}

} // namespace test
