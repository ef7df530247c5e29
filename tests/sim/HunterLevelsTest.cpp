// The hunters' levels played headless through the real content: each is lost by a script that lets
// a hunter catch the animal, with the death flow of its sub-level after it, the same way on every
// run; and the hunters walk the trail through the level's portal.
#include "SimTest.h"

#include <functional>

#include "engine/core/Engine.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

sim::SimResult PlayWatching(const std::string& level, const std::string& script,
                            std::function<void(size_t)> afterStep = {}) {
    sim::ScratchDir data;
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesOficiais - " + level;
    options.script = sim::ParseScript(script).value_or(std::vector<sim::Step>{});
    options.afterStep = std::move(afterStep);
    std::string error;
    auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    return result.value_or(sim::SimResult{});
}

struct Caught {
    const char* level;
    const char* script; // lets a hunter reach the animal
};

void PrintTo(const Caught& c, std::ostream* out) { *out << c.level; }

class HunterLevel : public ::testing::TestWithParam<Caught> {};

// In a first sub-level the level starts again from its beginning; in the others the death screen
// opens with its choices.
TEST_P(HunterLevel, IsLostToAHunterWithItsDeathFlowAndTheSameWayEveryTime) {
    const Caught& c = GetParam();
    const bool firstSubLevel = std::string(c.level).back() == 'A';
    bool deathScreen = false;
    const sim::SimResult r = PlayWatching(c.level, c.script, [&](size_t) {
        const eng::GameObject* hud = eng::Find("Canvas/DeathHud");
        deathScreen = hud && hud->activeInHierarchy();
    });
    EXPECT_TRUE(r.dead);
    EXPECT_FALSE(r.won);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    if (firstSubLevel) {
        EXPECT_EQ(r.next, "FasesOficiais - " + std::string(c.level));
    } else {
        EXPECT_TRUE(deathScreen);
    }
    const sim::SimResult again = PlayWatching(c.level, c.script);
    EXPECT_EQ(again.stateHash, r.stateHash);
    EXPECT_EQ(again.frames, r.frames);
    EXPECT_FLOAT_EQ(again.playerX, r.playerX);
    EXPECT_FLOAT_EQ(again.playerZ, r.playerZ);
}

INSTANTIATE_TEST_SUITE_P(Levels, HunterLevel,
                         ::testing::Values(Caught{"12A", "L"}, Caught{"12A", "R D wait:8"}, Caught{"12B", "L"},
                                           Caught{"12B", "R D L wait:8"}, Caught{"12C", "R wait:12"},
                                           // the slide model's shortest way climbs back into the hunter
                                           Caught{"23A", "R D L U wait:1"}));

// 12C: the animal slides into the portal on the top row and waits where it comes to rest below; the
// hunter walks the top row after it, goes through the same portal and comes along the lower row.
TEST(HunterPortalLevel, TheHunterTakesThePortalAfterTheAnimalAndKeepsToItsTrail) {
    std::vector<eng::Vec3> hunterAt;
    const sim::SimResult r = PlayWatching("12C", "R wait:4 wait:4 wait:4", [&](size_t) {
        const eng::GameObject* hunter = eng::Find("Hunter");
        ASSERT_TRUE(hunter);
        hunterAt.push_back(hunter->transform().position());
    });
    EXPECT_TRUE(r.dead);
    EXPECT_FLOAT_EQ(r.playerX, 9);
    EXPECT_FLOAT_EQ(r.playerZ, 4);
    ASSERT_EQ(hunterAt.size(), 4u);
    EXPECT_NEAR(hunterAt[1].z, 6, 0.01f) << "four seconds in, the hunter should be on the top row";
    EXPECT_NEAR(hunterAt[3].z, 4, 0.01f) << "the hunter did not come out on the lower row";
    EXPECT_GT(hunterAt[3].x, 8) << "the hunter did not walk the lower row to the animal";
}

} // namespace
} // namespace test
