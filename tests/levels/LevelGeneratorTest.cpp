/*
 * Drafts boards from seeds and checks them through the other level tools instead of trusting what
 * the generator says of them. RequestOf fills in a request, Generate gives a level or a failure
 * text, and ExpectSound rebuilds the graph from the drawing to solve it, look for dead ends and
 * examine its walls. One draft is pinned character by character, and the other tests cover ranges
 * of seeds, portals, targets out of reach and refused requests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tools/levels/Board.h"
#include "tools/levels/DeadEnds.h"
#include "tools/levels/LevelDrawing.h"
#include "tools/levels/LevelGenerator.h"
#include "tools/levels/Solver.h"
#include "tools/levels/StopGraph.h"
#include "tools/levels/WallShapes.h"
#include "LevelBoards.h"

namespace levels {
namespace {

// The band is left at its default, which is 2 swipes either way, as the message for an unreachable
// target shows.
GenerateRequest RequestOf(uint64_t seed, int width, int height, int target, bool portals = false) {
    GenerateRequest request;
    request.seed = seed;
    request.width = width;
    request.height = height;
    request.targetSwipes = target;
    request.portals = portals;
    return request;
}

// Unlike test::GraphOf this takes a finished drawing with its own legend, such as the generator
// writes. The drawing must compile to a board that has a stop graph.
StopGraph GraphOfDrawing(const std::string& drawing) {
    std::string error;
    const std::optional<CompiledLevel> level = LevelDrawing::Compile(drawing, &error);
    EXPECT_TRUE(level) << error;
    // A step runs only when the one before it gave a value, so error keeps the message of the
    // first failure.
    const std::optional<Board> board = level ? Board::FromImage(level->image, &error, level->objects) : std::nullopt;
    EXPECT_TRUE(board) << error;
    const std::optional<StopGraph> graph = board ? StopGraph::Build(*board, &error) : std::nullopt;
    EXPECT_TRUE(graph) << error << "\n" << drawing;
    return *graph;
}

// Everything promised of a drafted board, checked from its drawing alone.
void ExpectSound(const GenerateRequest& request, const GenerateOutcome& outcome) {
    const std::string label = "seed " + std::to_string(request.seed) + " " + std::to_string(request.width) + "x" +
                              std::to_string(request.height) + " target " + std::to_string(request.targetSwipes);
    // A failed ASSERT leaves this function but not the test that called it, so a caller that goes
    // on to use the level has to check it again.
    ASSERT_TRUE(outcome.level) << label << ": " << outcome.failure;
    const StopGraph graph = GraphOfDrawing(outcome.level->drawing);
    const Board& board = graph.GetBoard();
    EXPECT_EQ(board.Width(), request.width) << label;
    EXPECT_EQ(board.Height(), request.height) << label;
    const SolveResult solve = Solve(graph);
    // The script is read next, so the board must be solved before the test goes on.
    ASSERT_EQ(solve.status, SolveStatus::Solved) << label << "\n" << outcome.level->drawing;
    const int minimum = static_cast<int>(solve.script->size());
    EXPECT_EQ(minimum, outcome.level->minimum) << label;
    // With a target of 8 and a band of 2, a minimum from 6 to 10 is accepted.
    EXPECT_LE(std::abs(minimum - request.targetSwipes), request.band) << label;
    EXPECT_TRUE(FindDeadEnds(graph).empty()) << label << "\n" << outcome.level->drawing;
    EXPECT_TRUE(WallsFormShapes(board)) << label << "\n" << outcome.level->drawing;
    std::vector<bool> painted = graph.CrossedSquares();
    // The animal stands on the start from the beginning, so that square needs no slide across it.
    painted[board.SquareIndex(board.Start())] = true;
    for (int square = 0; square < board.SquareCount(); ++square) {
        EXPECT_TRUE(painted[square]) << label << ": no slide crosses " << ToString(board.SquareCell(square));
    }
}

TEST(LevelGeneratorTest, SeedAlwaysDraftsTheSameBoard) {
    const GenerateOutcome outcome = LevelGenerator::Generate(RequestOf(1, 9, 9, 8));
    ASSERT_TRUE(outcome.level) << outcome.failure;
    // Any change to how the seed becomes a board shows up here. The script in the heading can be
    // followed by hand from S at (3, 1): U stops at (3, 7), R at (7, 7), D at (7, 1), L at (1, 1),
    // U at (1, 5), R at (4, 5), D at (4, 1), and the last U at (4, 7) paints the rest.
    EXPECT_EQ(outcome.level->drawing, "; Drafted from seed 1, 9x9, asked for 8 swipes\n"
                                      "; Fewest swipes 8: U R D L U R D U\n"
                                      "legend\n# preto\n. cinza50\nS verde10_00\n"
                                      "board\n"
                                      "#########\n"
                                      "###.....#\n"
                                      "###..##.#\n"
                                      "#....##.#\n"
                                      "#.#..##.#\n"
                                      "#.#..##.#\n"
                                      "#.#..##.#\n"
                                      "#..S....#\n"
                                      "#########\n");
    // A generator that ignored its seed would pass the comparison above, so another seed must give
    // another board.
    EXPECT_NE(LevelGenerator::Generate(RequestOf(2, 9, 9, 8)).level->drawing, outcome.level->drawing);
}

TEST(LevelGeneratorTest, HundredDraftsAreSolvableWithoutDeadEndsAndInTheBand) {
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        // Widths run from 7 to 9, heights are one more, and targets run from 4 to 10. Seed 1 asks
        // for 8 by 9 cells and 5 swipes.
        const int side = 7 + static_cast<int>(seed % 3);
        const GenerateRequest request = RequestOf(seed, side, side + 1, 4 + static_cast<int>(seed % 7));
        ExpectSound(request, LevelGenerator::Generate(request));
    }
}

TEST(LevelGeneratorTest, PortalDraftsSendTheAnimalThroughTheirPortals) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        const GenerateRequest request = RequestOf(seed, 8, 9, 6, true);
        const GenerateOutcome outcome = LevelGenerator::Generate(request);
        ExpectSound(request, outcome);
        // ExpectSound returns to this loop even when there is no level, and the drawing is read
        // next.
        ASSERT_TRUE(outcome.level);
        const StopGraph graph = GraphOfDrawing(outcome.level->drawing);
        int portals = 0;
        for (int z = 0; z < graph.GetBoard().Height(); ++z) {
            for (int x = 0; x < graph.GetBoard().Width(); ++x) {
                // The comparison adds 1 for each portal cell, and a draft must have exactly one
                // pair.
                portals += graph.GetBoard().KindAt({x, z}) == CellKind::Portal;
            }
        }
        EXPECT_EQ(portals, 2) << outcome.level->drawing;
    }
}

TEST(LevelGeneratorTest, LargerRoomsReachLongTargets) {
    // With the default band, anything from 38 to 42 swipes will do.
    const GenerateRequest request = RequestOf(5, 16, 16, 40);
    ExpectSound(request, LevelGenerator::Generate(request));
}

TEST(LevelGeneratorTest, SaysSoWhenTheTargetIsOutOfReach) {
    // Inside its outer walls a 6 by 6 board has only 16 cells, too few for a solution of about 40
    // swipes. The failure must name both the band and the target.
    const GenerateOutcome outcome = LevelGenerator::Generate(RequestOf(1, 6, 6, 40));
    EXPECT_FALSE(outcome.level);
    EXPECT_NE(outcome.failure.find("within 2 of 40"), std::string::npos) << outcome.failure;
}

TEST(LevelGeneratorTest, RefusesWhatItCannotDraft) {
    struct Case {
        GenerateRequest request;
        std::string failure;
    };
    // The sizes lie just outside the range, 4 below 5 and 33 above 32, and one side out of range
    // is enough for a refusal.
    const std::vector<Case> cases{
        {RequestOf(1, 4, 9, 5), "5 to 32 cells"},
        {RequestOf(1, 9, 33, 5), "5 to 32 cells"},
        {RequestOf(1, 9, 9, 0), "at least one swipe"},
    };
    for (const Case& c : cases) {
        const GenerateOutcome outcome = LevelGenerator::Generate(c.request);
        EXPECT_FALSE(outcome.level);
        EXPECT_NE(outcome.failure.find(c.failure), std::string::npos) << outcome.failure;
    }
}

TEST(LevelGeneratorTest, WallsStandingAloneMustBeShapes) {
    struct Case {
        std::vector<std::string> rows;
        bool shapes;
    };
    // A group of walls that touches nothing else needs more than two blocks: one or two fail and
    // three in a row pass. The last case also has just two inner blocks, but they join the outer
    // wall at the top.
    const std::vector<Case> cases{
        {{"#######", "#S....#", "#..#..#", "#.....#", "#######"}, false}, // a lone block
        {{"#######", "#S....#", "#.##..#", "#.....#", "#######"}, false}, // a lone pair
        {{"#######", "#S....#", "#.###.#", "#.....#", "#######"}, true},
        {{"#######", "#S.#..#", "#..#..#", "#.....#", "#######"}, true}, // reaches the outer wall
    };
    for (const Case& c : cases) {
        // The third row is where the cases differ most, so it serves as the label of a failure.
        EXPECT_EQ(WallsFormShapes(test::GraphOf(c.rows).GetBoard()), c.shapes) << c.rows[2];
    }
}

TEST(LevelGeneratorTest, AcceptsOnlyModelledMechanics) {
    GenerateRequest request;
    std::string error;
    EXPECT_TRUE(LevelGenerator::SetMechanics("portals", request, &error));
    EXPECT_TRUE(request.portals);
    GenerateRequest none;
    // An empty list is valid and means a board without extra mechanics.
    EXPECT_TRUE(LevelGenerator::SetMechanics("", none, &error));
    EXPECT_FALSE(none.portals);
    // One unknown name is enough to refuse the whole list, even beside a known one, and the
    // message must quote that name.
    EXPECT_FALSE(LevelGenerator::SetMechanics("portals,spikes", request, &error));
    EXPECT_NE(error.find("\"spikes\""), std::string::npos) << error;
    EXPECT_NE(error.find("portals"), std::string::npos) << error;
}

} // namespace
} // namespace levels
