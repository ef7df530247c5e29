// A portal or a cube hands the animal back on a cell with walls right next to it. Swipes into those
// walls change nothing, whenever they come and however short the frames: the animal rests where it
// was handed back, ready for the next swipe.
#include "SimTest.h"

#include <string>

#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

struct Board {
    const char* name;
    const char* reach;   // the swipe that takes the animal to the hand-back
    const char* walls;   // the sides with a wall right next to the cell it is handed back on
    const char* away;    // a swipe that leaves that cell
    float restX, restZ;  // the cell it is handed back on
    float awayX, awayZ;  // where the swipe away stops
};

const Board Boards[] = {
    {"PortalOutAgainstWall", "R", "RU", "D", 2, 2, 2, 1},
    {"CubeOutAgainstWall", "R", "UR", "L", 3, 2, 2, 2},
};

enum class When { AtOnce, AFrameLater, AfterASecond };

std::string Script(const Board& board, char wall, When when, float frameTime) {
    std::string script = board.reach;
    if (when == When::AFrameLater) script += " wait:" + std::to_string(frameTime);
    if (when == When::AfterASecond) script += " wait:1";
    return script + " " + wall;
}

sim::SimResult PlayFixture(const Board& board, const std::string& script, float frameTime) {
    sim::ScratchDir data;
    sim::SimOptions options;
    options.dataDir = data.path();
    options.levelImage = SourceDir() / "tests" / "sim" / "boards" / (std::string(board.name) + ".png");
    options.frameTime = frameTime;
    return Play(options, script);
}

class HandedBackAgainstWall : public ::testing::TestWithParam<float> {};

TEST_P(HandedBackAgainstWall, SwipesIntoTheWallsLeaveTheAnimalAtRestAndReady) {
    const float frameTime = GetParam();
    for (const Board& board : Boards) {
        for (When when : {When::AtOnce, When::AFrameLater, When::AfterASecond}) {
            for (const char* wall = board.walls; *wall; ++wall) {
                const std::string script = Script(board, *wall, when, frameTime);
                SCOPED_TRACE(std::string(board.name) + " at " + std::to_string(frameTime) + " s a frame: " + script);
                const sim::SimResult r = PlayFixture(board, script, frameTime);
                EXPECT_FALSE(r.dead);
                EXPECT_EQ(r.playerX, board.restX);
                EXPECT_EQ(r.playerZ, board.restZ);
                const sim::SimResult on = PlayFixture(board, script + " " + board.away, frameTime);
                EXPECT_EQ(on.playerX, board.awayX);
                EXPECT_EQ(on.playerZ, board.awayZ);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, HandedBackAgainstWall,
                         ::testing::Values(0.0001f, 0.001f, 0.002f, 0.005f, 1 / 60.0f, 0.05f));

} // namespace
} // namespace test
