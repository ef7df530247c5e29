// The time competition: its clock of physics steps with the minute turning over past 59 seconds,
// its death count, and one overlay for the whole run however many scenes place one.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/TempDir.h"
#include "engine/ui/Text.h"
#include "game/ui/HudFormat.h"
#include "game/ui/TimeCompeticao.h"

namespace test {
namespace {

using ui::TimeCompeticao;

// Halves go to the even second, so 0.5 shows 00 and 1.5 shows 02. Minutes are padded to two digits
// but not cut, as 100:05 shows.
TEST(CompetitionClock, WritesWholeMinutesAndTheNearestSecond) {
    const struct {
        float minute, seconds;
        const char* shown;
    } cases[] = {
        {0, 0, "00:00"},   {3, 7.6f, "03:08"},  {12, 0, "12:00"},    {9, 59, "09:59"},
        {10, 0.4f, "10:00"}, {0, 0.5f, "00:00"}, {0, 1.5f, "00:02"}, {100, 5, "100:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::HudFormat::CompetitionClock(c.minute, c.seconds), c.shown) << c.minute << " " << c.seconds;
}

// Two scenes that both place the overlay, as a level does that the run comes back to.
class Competition : public ::testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60.0f;

    Competition() : runner(content.Path()) {
        // The component finds its two texts by their paths in the scene, so those paths must match
        // the names of the children below.
        const eng::Json overlay = {
            {"name", "TimeCompetition"},
            {"components", {{"TimeCompeticao", {{"txTime", "TimeCompetition/txTime"}, {"txDeath", "TimeCompetition/txDeath"}}}}},
            {"children",
             {{{"name", "txTime"}, {"components", {{"Text", eng::Json::object()}}}},
              {{"name", "txDeath"}, {"components", {{"Text", eng::Json::object()}}}}}}};
        std::filesystem::create_directories(content / "scenes");
        for (const char* scene : {"First", "Second"})
            EXPECT_TRUE(eng::files::WriteAtomic(content / "scenes" / (std::string(scene) + ".json"),
                                                eng::Json{{"objects", {overlay}}}.dump()));
        runner.engine().scenes().Configure(content.Path());
        runner.SetFrameTime(FrameTime);
        EXPECT_EQ(runner.LoadScene("First"), std::nullopt);
    }
    // Goes through the static instance and not a stored pointer, so the tests see whichever
    // overlay is current. It needs a loaded scene, as the handle is dereferenced unchecked.
    TimeCompeticao& overlay() { return *TimeCompeticao::instance.Get(); }
    std::string Shown(const char* text) { return overlay().transform().Find(text)->gameObject().GetComponent<eng::Text>()->text; }
    // Adding a half rounds to the nearest whole frame, so that a quotient just under 174 for 2.9
    // seconds still runs 174 frames.
    void RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(seconds / FrameTime + 0.5f)); }
    // LoadScene on the running engine is a request, and the frames after it let the change happen
    // and the new scene's objects start.
    void ChangeScene(const char* scene) {
        runner.engine().scenes().LoadScene(scene);
        runner.RunFrames(2);
    }

    // Declared before the runner because the runner is built from its path; destruction runs the
    // other way, so the directory outlives the runner.
    TempDir content;
    eng::HeadlessRunner runner;
};

TEST_F(Competition, StandsStillForThreeSecondsThenCountsAPhysicsStepEachFrame) {
    EXPECT_EQ(Shown("txTime"), "00:00");
    EXPECT_EQ(Shown("txDeath"), "Death: 0");
    RunSeconds(2.9f);
    EXPECT_FALSE(overlay().activeTime);
    EXPECT_FLOAT_EQ(overlay().seconds, 0);
    RunSeconds(0.2f);
    ASSERT_TRUE(overlay().activeTime);
    const float before = overlay().seconds;
    runner.RunFrames(60);
    // The clock adds 0.02 a frame whatever the frame time, so 60 frames give 1.2 and not the 1.0
    // second that passed at 60 frames a second.
    EXPECT_NEAR(overlay().seconds - before, 1.2f, 1e-4f) << "60 frames of a 0.02 s physics step";
}

TEST_F(Competition, TheMinuteTurnsOverOnTheFirstFramePastFiftyNine) {
    const struct {
        float minute;
        const char* before;
        const char* after;
    } cases[] = {{0, "00:59", "01:00"}, {8, "08:59", "09:00"}, {9, "09:59", "10:00"}, {10, "10:59", "11:00"}};
    // Gets past the three seconds of standing still, or the frames below would not move the clock.
    RunSeconds(3.1f);
    for (const auto& c : cases) {
        overlay().minute = c.minute;
        // One step gives 58.99, which is shown rounded as 59 but is not past it. The next gives
        // 59.01, so the minute goes up and the seconds return to 0, without ever showing 60.
        overlay().seconds = 58.97f;
        runner.RunFrame();
        EXPECT_EQ(Shown("txTime"), c.before);
        EXPECT_FLOAT_EQ(overlay().minute, c.minute) << "58.99 s is not past 59";
        runner.RunFrame();
        EXPECT_EQ(Shown("txTime"), c.after);
        EXPECT_FLOAT_EQ(overlay().seconds, 0);
    }
}

TEST_F(Competition, StoppedItKeepsItsTimeUntilStartedAgain) {
    RunSeconds(4);
    overlay().ActiveTime(false);
    const std::string stopped = Shown("txTime");
    const float at = overlay().seconds;
    RunSeconds(2);
    EXPECT_FLOAT_EQ(overlay().seconds, at);
    EXPECT_EQ(Shown("txTime"), stopped);
    // Starting again takes effect on the very next frame, without another three seconds of
    // waiting.
    overlay().ActiveTime(true);
    runner.RunFrame();
    EXPECT_GT(overlay().seconds, at);
}

// Coming back to a scene that places the overlay, its new copy leaves: the one clock and death
// count go on, never reset and never counted twice.
TEST_F(Competition, OneOverlayCountsTheWholeRunAcrossScenes) {
    RunSeconds(4);
    overlay().DeathPlusPlus();
    TimeCompeticao* first = &overlay();
    const float at = overlay().seconds;
    // The last step reloads the scene that is already current, which places a second copy just as
    // coming back to it does.
    for (const char* scene : {"Second", "First", "First"}) {
        SCOPED_TRACE(scene);
        ChangeScene(scene);
        EXPECT_EQ(&overlay(), first);
        EXPECT_EQ(runner.engine().FindObjectsOfType<TimeCompeticao>().size(), 1u);
        // The time before the first change is about a second, so a clock that had been reset would
        // still be far below it after the two frames of a change.
        EXPECT_GT(overlay().seconds, at);
        EXPECT_TRUE(overlay().activeTime) << "the clock never stops for a scene change";
        overlay().DeathPlusPlus();
    }
    // One death before the changes and one after each of the three make 4; a fresh overlay or a
    // double count would give another number.
    EXPECT_EQ(overlay().death, 4);
    EXPECT_EQ(Shown("txDeath"), "Death: 4");
}

} // namespace
} // namespace test
