// The tester's vibration panel: its two lengths start at 30 and 60 ms and step within 10 to 1000.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/TempDir.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/audio/VibrationTest.h"

namespace test {
namespace {

using audio::VibrationTest;

// The name doubles as the last part of the path by which the panel's fields and Shown find the
// label.
eng::Json Label(const char* name) { return {{"name", name}, {"components", {{"Text", eng::Json::object()}}}}; }

// The panel with its two labels and one control that adds 50 to the walking length.
class VibrationPanel : public ::testing::Test {
protected:
    // Writes the scene, loads it and runs one frame, so a test body starts with a live panel. The
    // runner reads the content path, so content has to stay declared ahead of it.
    VibrationPanel() : runner(content.Path()) {
        const eng::Json objects = {
            {{"name", "Panel"},
             {"components",
              {{"VibrationTest", {{"walkingMsText", "Panel/walking"}, {"fenceDoorMsText", "Panel/fenceDoor"}}}}},
             {"children", {Label("walking"), Label("fenceDoor")}}},
            {{"name", "btAdd"},
             {"components",
              {{"Button",
                {{"onClick",
                  {{{"target", "Panel"}, {"component", "VibrationTest"}, {"call", "AddToWalkingMiliseconds"}, {"arg", 50}}}}}}}}}};
        std::filesystem::create_directories(content / "scenes");
        // The checks here are EXPECT because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(eng::files::WriteAtomic(content / "scenes" / "Panel.json", eng::Json{{"objects", objects}}.dump()));
        runner.engine().scenes().Configure(content.Path());
        EXPECT_EQ(runner.LoadScene("Panel"), std::nullopt);
        runner.RunFrame();
    }
    // Dereferenced without a check, so it relies on the scene having loaded.
    VibrationTest& panel() { return *VibrationTest::instance.Get(); }
    std::string Shown(const char* label) { return eng::Find(std::string("Panel/") + label)->GetComponent<eng::Text>()->text; }

    TempDir content;
    eng::HeadlessRunner runner;
};

TEST_F(VibrationPanel, StartsAtThirtyAndSixty) {
    EXPECT_EQ(panel().walkingMilisseconds(), 30);
    EXPECT_EQ(panel().fenceDoorMilisseconds(), 60);
    EXPECT_EQ(Shown("walking"), "30");
    EXPECT_EQ(Shown("fenceDoor"), "60");
}

// Covers steps that overshoot, steps that land exactly on a limit and steps well inside. From 990,
// adding 50 would give 1040 and is held at 1000; from 40, taking 35 would give 5 and is held at
// 10.
TEST_F(VibrationPanel, StepsStayWithinTenAndAThousand) {
    using Step = void (VibrationTest::*)(int);
    using Set = void (VibrationTest::*)(int64_t);
    const struct {
        const char* label;
        int64_t from;
        Step step;
        int amount;
        int64_t shown;
    } cases[] = {
        {"walking", 990, &VibrationTest::AddToWalkingMiliseconds, 50, 1000},
        {"walking", 950, &VibrationTest::AddToWalkingMiliseconds, 50, 1000},
        {"walking", 500, &VibrationTest::AddToWalkingMiliseconds, 10, 510},
        {"walking", 40, &VibrationTest::SubtractToWalkingMiliseconds, 35, 10},
        {"walking", 11, &VibrationTest::SubtractToWalkingMiliseconds, 1, 10},
        {"walking", 100, &VibrationTest::SubtractToWalkingMiliseconds, 30, 70},
        {"fenceDoor", 990, &VibrationTest::AddToFenceDoorMiliseconds, 50, 1000},
        {"fenceDoor", 60, &VibrationTest::AddToFenceDoorMiliseconds, 5, 65},
        {"fenceDoor", 40, &VibrationTest::SubtractToFenceDoorMiliseconds, 35, 10},
        {"fenceDoor", 11, &VibrationTest::SubtractToFenceDoorMiliseconds, 1, 10},
    };
    for (const auto& c : cases) {
        // The label picks the setter and the getter while the step comes from the row, so both
        // must belong to the same length. Setting the start value first keeps a row independent of
        // those before it, as they share one panel.
        const bool walking = std::string(c.label) == "walking";
        const Set set = walking ? &VibrationTest::SetWalkingMilisseconds : &VibrationTest::SetFenceDoorMilisseconds;
        (panel().*set)(c.from);
        (panel().*c.step)(c.amount);
        const int64_t value = walking ? panel().walkingMilisseconds() : panel().fenceDoorMilisseconds();
        // The number and its label are checked apart, since a right number could still sit beside
        // a stale text.
        EXPECT_EQ(value, c.shown) << c.label << " " << c.from << " by " << c.amount;
        EXPECT_EQ(Shown(c.label), std::to_string(c.shown)) << c.label;
    }
}

// The click goes through the scene's onClick entry, so its argument counts: 30 + 50 = 80. The
// other length must stay at 60.
TEST_F(VibrationPanel, ItsControlsStepTheLengthTheyAreSetFor) {
    eng::Find("btAdd")->GetComponent<eng::Button>()->OnClick();
    EXPECT_EQ(Shown("walking"), "80");
    EXPECT_EQ(Shown("fenceDoor"), "60");
}

} // namespace
} // namespace test
