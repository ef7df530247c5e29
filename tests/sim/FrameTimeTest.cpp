// The shipped levels played at every frame time the simulator accepts, with swipes into the walls
// the animal stands against: those swipes must change nothing, however the frames fall between
// the physics steps.
#include "SimTest.h"

#include "tools/levels/LevelSource.h"
#include "tools/levels/Catalogue.h"
#include "tools/levels/StopGraph.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

// A script with the level's golden swipes, and at the start and after every stop but the last
// each swipe that runs into a wall right next to the animal.
std::string WithSwipesIntoWalls(const levels::CatalogueEntry& level, const std::string& golden) {
    std::string error;
    const auto source = levels::LevelSource::Read(Content() / "levels" / level.image, &error);
    const auto board = source ? levels::Board::FromImage(source->image, &error, source->objects) : std::nullopt;
    const auto graph = board ? levels::StopGraph::Build(*board, &error) : std::nullopt;
    // Where the slide model does not follow the board, it cannot say which swipes run into walls.
    if (board && !board->UnmodelledSlot().empty()) return golden;
    // A script that taps through the level's screens keeps its own order of taps and swipes.
    if (golden.find("tap:") != std::string::npos) return golden;
    const auto swipes = levels::ParseScript(golden, &error);
    if (!graph || !swipes) {
        ADD_FAILURE() << level.name << ": " << error;
        return golden;
    }
    std::vector<levels::Swipe> script;
    int stop = 0;
    for (size_t i = 0;; ++i) {
        for (levels::Swipe swipe : levels::AllSwipes)
            if (graph->SlideFrom(stop, swipe) == levels::StopGraph::NoSlide) script.push_back(swipe);
        if (i == swipes->size()) break;
        script.push_back((*swipes)[i]);
        if (i + 1 == swipes->size()) break;
        const int slide = graph->SlideFrom(stop, (*swipes)[i]);
        if (slide == levels::StopGraph::NoSlide) {
            ADD_FAILURE() << level.name << ": the golden script runs into a wall at swipe " << i + 1;
            return golden;
        }
        stop = graph->Slides()[static_cast<size_t>(slide)].to;
    }
    return levels::FormatScript(script);
}

sim::SimResult PlayAt(const levels::CatalogueEntry& level, const std::string& script, float frameTime) {
    sim::ScratchDir data;
    sim::SimOptions options;
    options.dataDir = data.path();
    options.scene = level.scene;
    options.frameTime = frameTime;
    return Play(options, script);
}

// A board with a piece that moves in time (a box on its loop) meets the animal where the game's
// clock has brought it. A scripted swipe takes three frames, so at a few frames a second it takes a
// second or more of game time, and the piece is elsewhere when the animal arrives: no device plays
// that slowly. Such boards are played up to ten frames a second.
constexpr float SlowestFrameWithPiecesInMotion = 0.1f;

bool HoldsPiecesInMotion(const levels::CatalogueEntry& level) {
    std::string error;
    const auto source = levels::LevelSource::Read(Content() / "levels" / level.image, &error);
    const auto board = source ? levels::Board::FromImage(source->image, &error, source->objects) : std::nullopt;
    EXPECT_TRUE(board) << level.name << ": " << error;
    return board && !board->UnmodelledSlot().empty();
}

std::vector<levels::CatalogueEntry> ShippedLevels() {
    std::string error;
    auto levels = levels::Catalogue::Read(Content() / "levels" / "catalogue.json", &error);
    EXPECT_TRUE(levels) << error;
    return levels.value_or(std::vector<levels::CatalogueEntry>{});
}

class EveryFrameTime : public ::testing::TestWithParam<float> {};

TEST_P(EveryFrameTime, SwipesIntoWallsChangeNothingAndEveryGoldenReplayStillWins) {
    const float frameTime = GetParam();
    const std::vector<levels::CatalogueEntry> levels = ShippedLevels();
    ASSERT_FALSE(levels.empty());
    for (const levels::CatalogueEntry& level : levels) {
        if (frameTime > SlowestFrameWithPiecesInMotion && HoldsPiecesInMotion(level)) continue;
        const std::string golden = Solution(level.name);
        // A script that waits for something on the board (the waterfall's bale) holds its swipes in
        // game time, and how many frames a swipe takes moves them: it is proven at its own frame time.
        if (golden.find("wait:") != std::string::npos) continue;
        const std::string script = WithSwipesIntoWalls(level, golden);
        SCOPED_TRACE(level.name + " at " + std::to_string(frameTime) + " s a frame, script " + script);
        const sim::SimResult expected = PlayAt(level, golden, sim::SimOptions{}.frameTime);
        const sim::SimResult r = PlayAt(level, script, frameTime);
        EXPECT_TRUE(r.won);
        EXPECT_FALSE(r.dead);
        EXPECT_EQ(r.painted, r.mud);
        EXPECT_EQ(r.mud, expected.mud);
        EXPECT_EQ(r.coins, expected.coins);
        EXPECT_EQ(r.diamonds, expected.diamonds);
        EXPECT_EQ(r.playerX, expected.playerX);
        EXPECT_EQ(r.playerZ, expected.playerZ);
    }
}

#if defined(__SANITIZE_ADDRESS__)
// Under the sanitizers, which look for faults in memory and arithmetic rather than in timing, one
// frame time of each kind: many frames to a physics step, frames falling unevenly between the
// steps, the slowest frame that plays pieces in motion, and the longest. The normal build plays
// every frame time below.
INSTANTIATE_TEST_SUITE_P(FrameTimes, EveryFrameTime, ::testing::Values(0.002f, 0.0123f, 0.1f, 0.5f));
#else
// From the shortest frame the simulator takes to its longest, through the common refresh rates
// (240, 144, 120, 60 and 30 Hz) and times that fall unevenly between the 0.02 s physics steps.
INSTANTIATE_TEST_SUITE_P(FrameTimes, EveryFrameTime,
                         ::testing::Values(0.0001f, 0.001f, 0.002f, 1 / 240.0f, 1 / 144.0f, 1 / 120.0f, 0.0123f,
                                           1 / 60.0f, 0.02f, 1 / 30.0f, 0.05f, 0.1f, 0.25f, 0.5f));
#endif

} // namespace
} // namespace test
