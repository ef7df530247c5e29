// The teaching levels of the board mechanics, played headless through the real content: what each
// mechanic does on its shipped board while the golden replay runs.
#include "SimTest.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/board/PlayerControl.h"
#include "game/mechanics/BirdEvents.h"
#include "game/mechanics/BlockCount.h"
#include "game/mechanics/MecanicWatherFall.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

// The component of type T on the tile built on cell (x, z), or below it.
template <class T>
T* OnCell(int x, int z) {
    eng::GameObject* world = eng::Find("World");
    if (!world) return nullptr;
    for (int i = 0; i < world->transform().childCount(); ++i) {
        eng::GameObject& tile = world->transform().GetChild(i)->gameObject();
        const eng::Vec3 at = tile.transform().position();
        if (eng::SamePosition(at, {static_cast<float>(x), 0, static_cast<float>(z)}))
            return tile.GetComponentInChildren<T>(true);
    }
    return nullptr;
}

sim::SimResult PlayWatching(const std::string& level, std::function<void(size_t)> afterStep,
                            const std::string& script = {}) {
    sim::ScratchDir data;
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesOficiais - " + level;
    options.script = sim::ParseScript(script.empty() ? Solution(level) : script).value_or(std::vector<sim::Step>{});
    options.afterStep = std::move(afterStep);
    std::string error;
    auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    return result.value_or(sim::SimResult{});
}

TEST(BirdsLevel, AFlockFliesUpWhereTheAnimalComesToRestAndOnlyThere) {
    std::vector<std::string> resting, elsewhere;
    const sim::SimResult r = PlayWatching("9A", [&](size_t step) {
        if (step != 0) return; // the first slide ends on the flock in the top left corner
        const mechanics::BirdEvents* reached = OnCell<mechanics::BirdEvents>(1, 6);
        const mechanics::BirdEvents* other = OnCell<mechanics::BirdEvents>(7, 1);
        ASSERT_TRUE(reached && other);
        resting.push_back(reached->myAnimator->CurrentState());
        elsewhere.push_back(other->myAnimator->CurrentState());
    });
    EXPECT_TRUE(r.won);
    EXPECT_EQ(resting, std::vector<std::string>{"birdAtivado"});
    EXPECT_EQ(elsewhere, std::vector<std::string>{"Perched"});
}

// The gate on the top row stops the animal until it has picked the buff up in the bottom left
// corner; with it, the animal breaks through from the left and the buff is spent.
TEST(GateLevel, TheGateHoldsWithoutTheBuffAndBreaksWithIt) {
    const sim::SimResult held = PlayWatching("8A", {}, "L");
    EXPECT_FLOAT_EQ(held.playerX, 4);
    std::string broken;
    bool buffLeft = true;
    const sim::SimResult r = PlayWatching("8A", [&](size_t step) {
        if (step != 3) return;
        const mechanics::BlockCount* gate = OnCell<mechanics::BlockCount>(3, 3);
        ASSERT_TRUE(gate);
        broken = gate->blockUpdate ? gate->myAnim->CurrentState() : "whole";
        buffLeft = gate->player->activeBuff;
    });
    EXPECT_TRUE(r.won);
    EXPECT_EQ(broken, "BlockGateA");
    EXPECT_FALSE(buffLeft);
}

// The bale shuttles over the water; the animal that crosses at once, with the bale at the other
// end, drowns, and the one that waits for the bale rides over on it.
TEST(WaterfallLevel, OnlyTheAnimalThatWaitsForTheBaleCrossesTheWater) {
    const sim::SimResult drowned = PlayWatching("7A", {}, "U");
    EXPECT_TRUE(drowned.dead);
    EXPECT_NEAR(drowned.playerZ, 1.2f, 0.2f) << "drowned somewhere else than at the water's edge";
    std::vector<float> baleX;
    const sim::SimResult r = PlayWatching("7A", [&](size_t) {
        const auto* waterfall = OnCell<mechanics::MecanicWatherFall>(1, 2);
        ASSERT_TRUE(waterfall);
        baleX.push_back(waterfall->hayPos->transform().position().x);
    });
    EXPECT_TRUE(r.won);
    EXPECT_FALSE(r.dead);
    // wait, U, L, wait, D, R: the crossings up (step 1) and down (step 4) came as the bale passed.
    ASSERT_EQ(baleX.size(), 6u);
    EXPECT_NEAR(baleX[1], 5, 0.8f) << "the bale was not at the east end for the first crossing";
    EXPECT_NEAR(baleX[4], 1, 0.8f) << "the bale was not at the west end for the second crossing";
}

// Crossing a spike passage again while its spikes are out is a death; in the second sub-level the
// death screen opens on it.
TEST(SpikesLevel, RecrossingSpikesThatAreOutKillsAndOpensTheDeathScreen) {
    bool deathScreen = false;
    const std::string script = "L D wait:1 U"; // down over two passages, and back up over them a second later
    const sim::SimResult r = PlayWatching(
        "6B",
        [&](size_t step) {
            if (step != 3) return;
            const eng::GameObject* hud = eng::Find("Canvas/DeathHud");
            deathScreen = hud && hud->activeInHierarchy();
        },
        script);
    EXPECT_TRUE(r.dead);
    EXPECT_FALSE(r.won);
    EXPECT_NEAR(r.playerZ, 2, 0.5f) << "died elsewhere than on the passage above the stop";
    EXPECT_TRUE(deathScreen);
}

} // namespace
} // namespace test
