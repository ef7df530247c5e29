// The shooter and boss levels played headless through the real content: each golden replay beats
// every shooter and wins, each level's losing script stands in a shooter's line of fire and dies,
// always in the same way, and the boss fight is won through the fence its death opens.
#include "SimTest.h"

#include <set>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "game/hazards/ET_Enemy.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

struct ShooterLevel {
    const char* name;
    const char* losing; // stays in the row of a shooter when its shield drops
    bool deathScreen;   // sub-levels 2 and 3 offer the death choices; the first starts again
};

const ShooterLevel Levels[] = {
    {"10A", "D R wait:5", false},
    {"10B", "D R wait:5", true},
    {"10C", "D R wait:5", true},
    {"30A", "D R wait:5", false},
    {"30B", "D R wait:5", true},
    {"30C", "D R wait:5", true},
};

struct Watched {
    sim::SimResult result;
    int shooters = 0, beaten = 0;
    bool deathScreen = false;
    std::string fence;    // the state of the final fence, if the level has one
    float animalX = 0;
};

Watched PlayAndWatch(const std::string& level, const std::string& script, bool hard = false) {
    Watched watched;
    sim::ScratchDir data;
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesOficiais - " + level;
    options.hard = hard;
    options.script = sim::ParseScript(script).value_or(std::vector<sim::Step>{});
    options.extraFrames = 60;
    // The shooters on the board at the start: a shooter of the other mode only is not there.
    std::set<const hazards::ET_Enemy*> onBoard;
    options.afterStep = [&](size_t step) {
        eng::GameObject* world = eng::Find("World");
        if (step == 0 && world)
            for (const hazards::ET_Enemy* enemy : world->GetComponentsInChildren<hazards::ET_Enemy>(true))
                if (enemy->gameObject().activeInHierarchy()) onBoard.insert(enemy);
        if (step + 1 != options.script.size()) return;
        watched.shooters = watched.beaten = 0;
        if (world)
            for (const hazards::ET_Enemy* enemy : world->GetComponentsInChildren<hazards::ET_Enemy>(true)) {
                if (!onBoard.contains(enemy)) continue;
                ++watched.shooters;
                watched.beaten += enemy->death ? 1 : 0;
                if (eng::Animator* fence = enemy->bossScapeFinalFence.Get()) watched.fence = fence->CurrentState();
            }
        if (const eng::GameObject* animal = eng::Find("Player")) watched.animalX = animal->transform().position().x;
        const eng::GameObject* hud = eng::Find("Canvas/DeathHud");
        watched.deathScreen = hud && hud->activeInHierarchy();
    };
    std::string error;
    auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    watched.result = result.value_or(sim::SimResult{});
    return watched;
}

// In hard mode too, where a level has a hard-mode script: its extra shooters are beaten as well.
TEST(ShooterLevels, TheGoldenReplayBeatsEveryShooterAndWins) {
    for (const ShooterLevel& level : Levels) {
        const std::optional<std::string> hardScript =
            eng::files::ReadText(Content() / "levels" / (std::string(level.name) + ".hard.solution"));
        for (const bool hard : {false, true}) {
            if (hard && !hardScript) continue;
            SCOPED_TRACE(std::string(level.name) + (hard ? " hard" : ""));
            const Watched w = PlayAndWatch(level.name, hard ? *hardScript : Solution(level.name), hard);
            EXPECT_TRUE(w.result.won);
            EXPECT_FALSE(w.result.dead);
            EXPECT_EQ(w.result.painted, w.result.mud);
            EXPECT_GT(w.shooters, 0);
            EXPECT_EQ(w.beaten, w.shooters);
        }
    }
}

TEST(ShooterLevels, HardModeAddsTheSecondShooterOf10A) {
    for (const bool hard : {false, true}) {
        SCOPED_TRACE(hard ? "hard" : "normal");
        EXPECT_EQ(PlayAndWatch("10A", "wait:0.1", hard).shooters, hard ? 2 : 1);
    }
}

TEST(ShooterLevels, StandingInTheLineOfFireDiesAndTheDeathFlowFollows) {
    for (const ShooterLevel& level : Levels) {
        SCOPED_TRACE(level.name);
        const Watched first = PlayAndWatch(level.name, level.losing);
        EXPECT_TRUE(first.result.dead);
        EXPECT_FALSE(first.result.won);
        EXPECT_EQ(first.deathScreen, level.deathScreen);
        if (!level.deathScreen) {
            EXPECT_EQ(first.result.next, "FasesOficiais - " + std::string(level.name)) << "the first sub-level starts again";
        }
        const Watched again = PlayAndWatch(level.name, level.losing);
        EXPECT_EQ(again.result.stateHash, first.result.stateHash) << "the same script died another way";
        EXPECT_EQ(again.result.frames, first.result.frames);
    }
}

// Beaten, the boss leaves the fence shut while mud is left: the animal stops against it. With every
// square painted it opens, and the slide through it reaches the Win trigger behind.
TEST(BossLevel, TheFenceOpensOnlyOnceTheBossIsBeatenAndEverySquareIsPainted) {
    const std::string beatTheBoss = "D R U wait:2 D R U wait:2 D R U wait:2 D R U wait:2 D R";
    const Watched early = PlayAndWatch("30C", beatTheBoss + " wait:2");
    EXPECT_EQ(early.beaten, early.shooters);
    EXPECT_EQ(early.fence, "Closed");
    EXPECT_FLOAT_EQ(early.animalX, 5) << "the animal did not stop against the shut fence";
    EXPECT_FALSE(early.result.won);
    EXPECT_LT(early.result.painted, early.result.mud);

    const Watched won = PlayAndWatch("30C", Solution("30C"));
    EXPECT_EQ(won.fence, "Active");
    EXPECT_TRUE(won.result.won);
    EXPECT_FALSE(won.result.dead);
    EXPECT_EQ(won.result.diamonds, 0) << "a history level gives no diamond";
}

} // namespace
} // namespace test
