// The play pulses in a shipped level, as the player's vibration switch has them: none asked of the
// device while it is off, and the level's own length from the next mud square once it is on.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Json.h"
#include "engine/device/LogCapture.h"
#include "engine/device/Vibration.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"
#include "engine/ui/UiSystem.h"
#include "game/board/GameManager.h"
#include "game/board/Settled.h"
#include "SimTest.h"
#include "tools/sim/ScratchDir.h"
#include "TreePaths.h"

namespace test {
namespace {

constexpr const char* Settings = "Canvas/Settings/Panel";
// Despite the "Off" in its name, this is the control tapped to turn vibration on.
constexpr const char* SwitchOn = "Canvas/Settings/Panel/Box/Vibration/goVibrationEnabledOff";

class VibrationFlow : public ::testing::Test {
protected:
    // The saved files must be in place before the scene loads, so that the level starts with the
    // given switch. Requests are cleared once the board has settled, so the tests count only
    // pulses from their own swipes.
    void Open(bool vibration) {
        eng::DataDir::SetOverride(data.path());
        ASSERT_TRUE(eng::files::WriteAtomic(data.path() / "mudslide.json",
                                            eng::Json{{"actualLevel", 1}, {"vibrationActive", vibration}}.dump()));
        ASSERT_TRUE(eng::files::WriteAtomic(data.path() / "mudslide.data", eng::Json{{"firstBeginGame", false}}.dump()));
        runner.SetFrameTime(1.0f / 60.0f);
        ASSERT_EQ(runner.LoadScene("FasesOficiais - 1A"), std::nullopt);
        ASSERT_TRUE(runner.RunUntil(board::Settled, 600));
        eng::Vibration::ClearRequests();
    }
    // The override is global to the process; left set, it would point later tests at a folder that
    // goes away with this fixture.
    ~VibrationFlow() override { eng::DataDir::SetOverride(std::nullopt); }
    // Plays the swipes of the level's golden script from the first on, count of them.
    void PlaySwipes(size_t from, size_t count) {
        std::istringstream script(Solution("1A"));
        std::string letter;
        // i counts the letters skipped as well as those played: from 1 with count 1 plays just the
        // second swipe.
        for (size_t i = 0; script >> letter; ++i) {
            if (i < from || i >= from + count) continue;
            runner.Swipe(*eng::SwipeOfLetter(letter[0]));
            // The frames queued for the swipe run first. The board was settled before the swipe,
            // so asking at once could be answered by the old state.
            runner.RunFrames(static_cast<int>(runner.queuedFrames()));
            ASSERT_TRUE(runner.RunUntil(board::Settled, 600));
        }
    }
    int Length() { return board::GameManager::instance->setValorVibration; }

    sim::ScratchDir data;
    eng::LogCapture log;
    // Declared last and therefore destroyed first, while the log capture and the data folder still
    // exist.
    eng::HeadlessRunner runner{test::SourceDir() / "content"};
};

TEST_F(VibrationFlow, SwitchedOffTheLevelAsksForNoPulse) {
    Open(false);
    // 99 is only an upper bound; the loop ends with the script, and the win checked next shows
    // that the level was played through.
    PlaySwipes(0, 99);
    EXPECT_TRUE(board::GameManager::instance->endGame) << "the level was won";
    EXPECT_EQ(eng::Vibration::RequestCount(), 0u);
}

TEST_F(VibrationFlow, SwitchedOnMidLevelTheNextSquaresPulseForTheLevelsLength) {
    Open(false);
    // The first swipe, still switched off, gives the zero that the later count is held against.
    PlaySwipes(0, 1);
    EXPECT_EQ(eng::Vibration::RequestCount(), 0u);
    runner.engine().Find("Canvas/Settings")->transform().Find("Panel")->gameObject().SetActive(true);
    ASSERT_TRUE(eng::UiSystem::Get().Tap(*runner.engine().Find(SwitchOn)));
    // A frame runs between the tap and the hiding of the panel.
    runner.RunFrame();
    runner.engine().Find(Settings)->SetActive(false);
    PlaySwipes(1, 1);
    ASSERT_GT(eng::Vibration::RequestCount(), 0u);
    // The number of pulses is left open, but each must have the level's length: three requests at
    // a length of 40 would have to be {40, 40, 40}.
    EXPECT_EQ(eng::Vibration::Requests(),
              std::vector<int64_t>(eng::Vibration::Requests().size(), static_cast<int64_t>(Length())));
    // Without this check, requests of length 0 would pass the comparison above.
    EXPECT_GT(Length(), 0);
}

} // namespace
} // namespace test
