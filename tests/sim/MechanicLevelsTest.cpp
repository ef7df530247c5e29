// The teaching levels of the board mechanics, played headless through the real content: what each
// mechanic does on its shipped board while the golden replay runs.
#include "SimTest.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "game/mechanics/BirdEvents.h"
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

sim::SimResult PlayWatching(const std::string& level, std::function<void(size_t)> afterStep) {
    sim::ScratchDir data;
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesOficiais - " + level;
    options.script = sim::ParseScript(Solution(level)).value_or(std::vector<sim::Step>{});
    options.afterStep = std::move(afterStep);
    std::string error;
    auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    return result.value_or(sim::SimResult{});
}

TEST(BirdsLevel, AFlockFliesUpWhereTheAnimalComesToRestAndOnlyThere) {
    std::vector<std::string> resting, elsewhere;
    const sim::SimResult r = PlayWatching("9A", [&](size_t step) {
        if (step != 0) return; // the first slide ends on the flock in the top right corner
        const mechanics::BirdEvents* reached = OnCell<mechanics::BirdEvents>(5, 4);
        const mechanics::BirdEvents* other = OnCell<mechanics::BirdEvents>(1, 1);
        ASSERT_TRUE(reached && other);
        resting.push_back(reached->myAnimator->CurrentState());
        elsewhere.push_back(other->myAnimator->CurrentState());
    });
    EXPECT_TRUE(r.won);
    EXPECT_EQ(resting, std::vector<std::string>{"birdAtivado"});
    EXPECT_EQ(elsewhere, std::vector<std::string>{"Perched"});
}

} // namespace
} // namespace test
