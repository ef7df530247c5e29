// The time competition in the shipped level that places it: one clock and one death count go on
// through the restarts of the level, however often its scene brings a new overlay.
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/device/LogCapture.h"
#include "engine/io/DataDir.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/board/GameManager.h"
#include "game/board/Settled.h"
#include "game/ui/TimeCompeticao.h"
#include "tools/sim/ScratchDir.h"
#include "TreePaths.h"

namespace test {
namespace {

constexpr const char* TimedLevel = "FasesOficiais - 9A";
constexpr float FrameRate = 60;

class TimeCompetitionFlow : public ::testing::Test {
protected:
    TimeCompetitionFlow() {
        eng::DataDir::SetOverride(data.path());
        runner.SetFrameTime(1.0f / FrameRate);
    }
    ~TimeCompetitionFlow() override { eng::DataDir::SetOverride(std::nullopt); }

    ui::TimeCompeticao& overlay() { return *ui::TimeCompeticao::instance.Get(); }
    std::string Shown(const char* path) {
        return overlay().transform().Find(path)->gameObject().GetComponent<eng::Text>()->text;
    }
    // Puts spikes in the column above the animal's start and slides up into them; the first
    // sub-level starts again by itself.
    void DieAndRestart() {
        ASSERT_TRUE(runner.RunUntil(board::Settled, 600));
        eng::GameObject& spikes = runner.engine().CreateObject("Spikes");
        spikes.SetTag("Damage");
        spikes.transform().SetPosition({1, 0, 5});
        spikes.AddComponent<eng::BoxCollider>();
        const board::GameManager* before = board::GameManager::instance.Get();
        runner.Swipe(eng::SwipeDirection::Up);
        ASSERT_TRUE(runner.RunUntil([&] { return board::GameManager::instance.Get() != before &&
                                                 board::GameManager::instance.Get() != nullptr; },
                                    static_cast<int>(4 * FrameRate)))
            << "the level did not start again";
        EXPECT_EQ(runner.engine().scenes().activeSceneName(), TimedLevel);
    }

    sim::ScratchDir data;
    eng::LogCapture log;
    eng::HeadlessRunner runner{test::SourceDir() / "content"};
};

TEST_F(TimeCompetitionFlow, DeathsAndTimeAddUpAcrossTheRestartsOfTheLevel) {
    ASSERT_EQ(runner.LoadScene(TimedLevel), std::nullopt);
    runner.RunFrames(static_cast<int>(3.5f * FrameRate));
    ASSERT_TRUE(overlay().activeTime);
    ui::TimeCompeticao* first = &overlay();
    for (int death = 1; death <= 2; ++death) {
        SCOPED_TRACE(death);
        const float before = overlay().seconds + overlay().minute * 60;
        DieAndRestart();
        runner.RunFrames(2);
        EXPECT_EQ(&overlay(), first);
        EXPECT_EQ(runner.engine().FindObjectsOfType<ui::TimeCompeticao>().size(), 1u);
        EXPECT_EQ(overlay().death, death);
        EXPECT_EQ(Shown("Chip/txDeath"), "Death: " + std::to_string(death));
        EXPECT_GT(overlay().seconds + overlay().minute * 60, before);
    }
    EXPECT_EQ(Shown("Chip/txTime").substr(0, 3), "00:");
}

} // namespace
} // namespace test
