// The portals' teaching level played headless through the real content: the trip through a pair,
// and swipes made on the way, which change nothing.
#include "SimTest.h"

#include <optional>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/io/DataDir.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerControl.h"
#include "game/board/Settled.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

constexpr int SettleFrames = 2000;

struct Ending {
    bool won = false;
    int painted = 0;
    eng::Vec3 at{0, 0, 0};
    std::vector<eng::Vec3> stops; // where the animal came to rest after each swipe
};

// Plays 3A's golden script as the simulator does, each swipe once the animal rests. When asked,
// the slide into the portal gets another swipe just after the animal has gone in.
Ending Play3A(std::optional<eng::SwipeDirection> onTheWay) {
    sim::ScratchDir data;
    eng::DataDir::SetOverride(data.path());
    eng::HeadlessRunner runner(Content());
    runner.engine().scenes().HoldLoads(true);
    const auto error = runner.LoadScene("FasesOficiais - 3A");
    EXPECT_FALSE(error) << error.value_or("");
    runner.RunFrames(10);
    Ending ending;
    const std::string golden = Solution("3A");
    for (char token : golden) {
        const std::optional<eng::SwipeDirection> swipe = eng::SwipeOfLetter(token);
        if (!swipe) continue; // the spaces between swipes
        EXPECT_TRUE(runner.RunUntil(board::Settled, SettleFrames));
        board::PlayerControl& animal = *board::PlayerControl::instance;
        runner.Swipe(*swipe);
        runner.RunFrames(static_cast<int>(runner.queuedFrames()));
        if (onTheWay && runner.RunUntil([&] { return !animal.persona->activeSelf(); }, 60)) {
            runner.Swipe(*onTheWay);
            runner.RunFrames(static_cast<int>(runner.queuedFrames()));
            EXPECT_FALSE(animal.persona->activeSelf()) << "the swipe was made inside the portal";
        }
        EXPECT_TRUE(runner.RunUntil(board::Settled, SettleFrames));
        ending.stops.push_back(animal.transform().position());
    }
    const board::GameManager& manager = *board::GameManager::instance;
    ending.won = manager.endGame && !manager.dead;
    ending.painted = manager.squareOfMudActual;
    ending.at = board::PlayerControl::instance->transform().position();
    runner.engine().ApplicationQuit();
    eng::DataDir::SetOverride(std::nullopt);
    return ending;
}

TEST(PortalLevel, TheGoldenReplayGoesThroughThePairAndWins) {
    const Ending plain = Play3A(std::nullopt);
    EXPECT_TRUE(plain.won);
    EXPECT_EQ(plain.painted, 28);
    ASSERT_EQ(plain.stops.size(), 10u);
    // The first swipe slides east into the portal at (4, 5) and comes out of its partner at
    // (6, 5) into the right room, against its east wall; the fifth slides west into the partner
    // and comes back out into the left room.
    EXPECT_TRUE(eng::SamePosition(plain.stops[0], {9, 0, 5}));
    EXPECT_TRUE(eng::SamePosition(plain.stops[3], {7, 0, 5}));
    EXPECT_TRUE(eng::SamePosition(plain.stops[4], {1, 0, 5}));
}

class SwipeOnTheWay : public ::testing::TestWithParam<eng::SwipeDirection> {};

TEST_P(SwipeOnTheWay, ChangesNothing) {
    const Ending plain = Play3A(std::nullopt);
    const Ending swiped = Play3A(GetParam());
    EXPECT_TRUE(swiped.won);
    EXPECT_EQ(swiped.painted, plain.painted);
    ASSERT_EQ(swiped.stops.size(), plain.stops.size());
    for (size_t i = 0; i < plain.stops.size(); ++i)
        EXPECT_TRUE(eng::SamePosition(swiped.stops[i], plain.stops[i])) << "after swipe " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Directions, SwipeOnTheWay,
                         ::testing::Values(eng::SwipeDirection::Up, eng::SwipeDirection::Down,
                                           eng::SwipeDirection::Left, eng::SwipeDirection::Right));

} // namespace
} // namespace test
