/*
 * Checks the two steps from a level image to something that can be searched: Board::FromImage
 * reads each pixel as a cell, then StopGraph::Build follows slides from the start. Either step
 * gives an empty result and a message when it refuses its input. What the board alone can show,
 * such as the number of starts, is refused in the first step; a gap in the wall is found only in
 * the second, and only if a slide gets there.
 */
#include <gtest/gtest.h>

#include "LevelBoards.h"
#include "game/board/ColorTable.h"
#include "tools/levels/StopGraph.h"

namespace levels {
namespace {

TEST(Board, NeedsExactlyOneStartAndTheStandardPalette) {
    struct Case {
        std::vector<std::string> rows;
        const char* error;
    };
    const Case cases[] = {
        {{"###", "#.#", "###"}, "0 start squares"},
        {{"####", "#SS#", "####"}, "2 start squares"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Board::FromImage(test::ImageOf(c.rows), &error));
        EXPECT_NE(std::string::npos, error.find(c.error)) << error;
    }
    eng::Image image = test::ImageOf({"###", "#S#", "###"});
    // The colour belongs to a known slot outside the standard palette, which is an error; a colour
    // that matches no slot at all is read as an empty cell instead.
    image.At(2, 1) = board::ColorTable::Slots()[board::ColorTable::IndexOfName("ciano10_07")].color;
    std::string error;
    EXPECT_FALSE(Board::FromImage(image, &error));
    EXPECT_EQ("cell (2, 1): slot ciano10_07 is not in the standard palette", error);
}

TEST(Board, ReadsSquaresCoinsAndEmptyCells) {
    eng::Image image = test::ImageOf({"#####", "#So_#", "#####"});
    image.At(4, 0) = eng::Rgba{1, 2, 3, 255}; // matches no slot: an empty object
    const std::optional<Board> board = Board::FromImage(image);
    ASSERT_TRUE(board);
    // The start and the coin cell both count as squares to paint; the empty cell does not.
    EXPECT_EQ(2, board->SquareCount());
    EXPECT_EQ(1, board->CoinCount());
    EXPECT_TRUE(board->HasCoin(Cell{2, 1}));
    EXPECT_EQ((Cell{1, 1}), board->Start());
    EXPECT_EQ(CellKind::Empty, board->KindAt(Cell{3, 1}));
    EXPECT_EQ(CellKind::Empty, board->KindAt(Cell{4, 0}));
}

TEST(StopGraph, SlidesStopBeforeWallsAndPassOverEmptyCells) {
    const StopGraph graph = test::GraphOf({
        "######",
        "#S_..#",
        "#.####",
        "######",
    });
    // Stop 0 is the start, here (1, 2) because y counts from the bottom row. A swipe straight into
    // a wall gives no slide rather than one of length zero.
    EXPECT_EQ(StopGraph::NoSlide, graph.SlideFrom(0, Swipe::Up));
    EXPECT_EQ(StopGraph::NoSlide, graph.SlideFrom(0, Swipe::Left));
    const Slide& right = graph.Slides()[graph.SlideFrom(0, Swipe::Right)];
    EXPECT_EQ((Cell{4, 2}), graph.StopCell(right.to));
    // The slide from (1, 2) to (4, 2) lists (3, 2) and (4, 2); the square it sets out from is not
    // listed.
    EXPECT_EQ(2u, right.squares.size()); // the empty cell paints nothing
    const Slide& down = graph.Slides()[graph.SlideFrom(0, Swipe::Down)];
    EXPECT_EQ((Cell{1, 1}), graph.StopCell(down.to));
}

TEST(StopGraph, AnOpenBoardIsAnErrorNamingTheCell) {
    std::string error;
    const std::optional<Board> board = Board::FromImage(test::ImageOf({"####", "#S..", "####"}));
    // The board itself is accepted: whether it is enclosed depends on the slides.
    ASSERT_TRUE(board);
    EXPECT_FALSE(StopGraph::Build(*board, &error));
    // The cell named is the last one inside the image, x = 3 at a width of 4, not the first one
    // outside.
    EXPECT_EQ("swipe R from (1, 1) leaves the level image at (3, 1): the board is not enclosed", error);
}

TEST(StopGraph, CellsTheAnimalCannotReachDoNotMatter) {
    // The gap in the wall at the right is only next to cells no slide reaches.
    const std::optional<Board> board = Board::FromImage(test::ImageOf({"#####", "#S#..", "#####"}));
    ASSERT_TRUE(board);
    const std::optional<StopGraph> graph = StopGraph::Build(*board);
    ASSERT_TRUE(graph);
    // The start is walled in on all four sides, so it stays the only stop.
    EXPECT_EQ(1, graph->StopCount());
}

} // namespace
} // namespace levels
