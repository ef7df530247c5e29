// The cannon and saw levels, played headless through the real content: each won by its golden
// replay and lost by a script that walks into a saw, hard mode's faster saws and its extra path saw.
#include "SimTest.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/hazards/CannonAttack.h"
#include "game/hazards/SawBehaviour.h"
#include "game/hazards/SawProjectCannok.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

sim::SimResult PlayLevel(const std::string& level, const std::string& script, bool hard,
                         std::function<void(size_t)> afterStep = {}) {
    sim::ScratchDir data;
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesOficiais - " + level;
    options.hard = hard;
    options.script = sim::ParseScript(script).value_or(std::vector<sim::Step>{});
    options.afterStep = std::move(afterStep);
    std::string error;
    auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    return result.value_or(sim::SimResult{});
}

bool Shown(const char* path) {
    const eng::GameObject* object = eng::Engine::Get().Find(path);
    return object && object->activeInHierarchy();
}

// Each level is won by its golden replay, in normal and in hard mode where the script says so, and
// lost by a swipe into a saw: the first sub-level restarts, the later ones open the death screen.
TEST(SawLevels, EachIsWonByItsReplayAndLostByWalkingIntoASaw) {
    struct Case {
        const char* level;
        bool hard;
        const char* fatal;
    } cases[] = {{"11A", false, "wait:1.3 D"},
                 {"11B", false, "wait:1.5 R"},
                 {"11B", true, "wait:0.2 R D L U"},
                 {"11C", false, "wait:0.8 R"},
                 {"11C", true, "wait:0.2 R D L U"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.hard ? " hard" : ""));
        const sim::SimResult won = PlayLevel(c.level, Solution(c.level), c.hard);
        EXPECT_TRUE(won.won);
        EXPECT_FALSE(won.dead);
        EXPECT_EQ(won.painted, won.mud);
        bool deathScreen = false;
        const sim::SimResult lost =
            PlayLevel(c.level, c.fatal, c.hard, [&](size_t) { deathScreen = Shown("Canvas/DeathHud"); });
        EXPECT_TRUE(lost.dead);
        EXPECT_FALSE(lost.won);
        EXPECT_LT(lost.painted, lost.mud);
        const bool firstSubLevel = std::string(c.level).back() == 'A';
        EXPECT_EQ(deathScreen, !firstSubLevel);
        if (firstSubLevel) {
            EXPECT_EQ(lost.next, std::optional<std::string>("FasesOficiais - " + std::string(c.level)));
        }
    }
}

// How far the cannon's saw has flown from its muzzle after the same number of frames, in each mode.
float SawFlight(bool hard) {
    float flown = -1;
    PlayLevel("11A", "wait:2", hard, [&](size_t) {
        const hazards::CannonAttack* cannon = eng::Engine::Get().FindObjectOfType<hazards::CannonAttack>();
        ASSERT_TRUE(cannon && cannon->posBegSaw && !cannon->sawList.empty());
        const eng::GameObject& saw = *cannon->sawList.front().Get();
        ASSERT_TRUE(saw.activeSelf()) << "not fired yet";
        flown = glm::distance(saw.transform().position(), cannon->posBegSaw->transform().position());
    });
    return flown;
}

TEST(SawLevels, HardModeFliesTheCannonsSawOneAndAHalfTimesAsFar) {
    const float normal = SawFlight(false);
    const float hard = SawFlight(true);
    ASSERT_GT(normal, 0.5f);
    EXPECT_NEAR(hard / normal, 1.5f, 0.02f);
}

// The path saws the drawings mark hard-only stand on the board in hard mode only; the others are
// there in both.
TEST(SawLevels, AHardOnlyPathSawIsThereInHardModeOnly) {
    struct Case {
        const char* level;
        bool hard;
        int saws;
    } cases[] = {{"11B", false, 1}, {"11B", true, 2}, {"11C", false, 1}, {"11C", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.hard ? " hard" : ""));
        int running = 0;
        PlayLevel(c.level, "wait:0.1", c.hard, [&](size_t) {
            running = 0;
            for (hazards::SawBehaviour* saw : eng::Engine::Get().FindObjectsOfType<hazards::SawBehaviour>())
                running += saw->gameObject().activeInHierarchy();
        });
        EXPECT_EQ(running, c.saws);
    }
}

// The blade of every saw on the board turns from one moment to the next: the cannon's in flight and
// the path saws on their loops.
TEST(SawLevels, EverySawOnTheBoardSpins) {
    for (const char* level : {"11A", "11C"}) {
        SCOPED_TRACE(level);
        std::vector<float> before, after;
        PlayLevel(level, "wait:2 wait:0.05", false, [&](size_t step) {
            std::vector<float>& yaws = step == 0 ? before : after;
            auto note = [&](const eng::Component* saw) {
                if (const eng::Transform* blade = saw->transform().Find("Look/Blade")) yaws.push_back(blade->localEulerAngles().y);
            };
            for (const auto* saw : eng::Engine::Get().FindObjectsOfType<hazards::SawProjectCannok>()) note(saw);
            for (const auto* saw : eng::Engine::Get().FindObjectsOfType<hazards::SawBehaviour>()) note(saw);
        });
        ASSERT_EQ(before.size(), after.size());
        ASSERT_EQ(before.size(), std::string(level) == "11A" ? 1u : 2u) << "a saw is missing";
        for (size_t i = 0; i < before.size(); ++i) EXPECT_GT(std::abs(std::remainder(after[i] - before[i], 360.0f)), 5) << i;
    }
}

// Saws that move in time still meet the animal at the same moment on every run.
TEST(SawLevels, TheSameScriptEndsTheSameWayOnEveryRun) {
    for (const char* script : {"wait:0.1 R D wait:0.4 L U", "wait:0.6 R D L U"}) {
        SCOPED_TRACE(script);
        const sim::SimResult first = PlayLevel("11C", script, true);
        const sim::SimResult second = PlayLevel("11C", script, true);
        EXPECT_EQ(first.dead, second.dead);
        EXPECT_EQ(first.painted, second.painted);
        EXPECT_EQ(first.frames, second.frames);
        EXPECT_EQ(first.stateHash, second.stateHash);
    }
}

} // namespace
} // namespace test
