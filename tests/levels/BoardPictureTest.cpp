#include <gtest/gtest.h>

#include "LevelBoards.h"
#include "tools/levels/BoardPicture.h"
#include "tools/levels/ScriptReplay.h"

namespace levels {
namespace {

constexpr int CellPx = BoardPicture::CellPixels;

eng::Rgba CentreOf(const eng::Image& picture, int x, int z) {
    return picture.At(x * CellPx + CellPx / 2, z * CellPx + CellPx / 2);
}

bool Dark(eng::Rgba c) { return c.r < 64 && c.g < 64 && c.b < 64; }
bool Yellow(eng::Rgba c) { return c.r > 200 && c.g > 150 && c.b < 80; }
bool Green(eng::Rgba c) { return c.g > 150 && c.r < 100 && c.b < 100; }
bool Brown(eng::Rgba c) { return c.r > c.g && c.g > c.b && c.r < 200 && c.r > 80; }

TEST(BoardPicture, ShowsWallsSquaresCoinsAndTheStart) {
    const std::optional<Board> board = Board::FromImage(test::ImageOf({"#####", "#S.o#", "#####"}));
    const eng::Image picture = BoardPicture::Draw(*board);
    EXPECT_EQ(5 * CellPx, picture.width);
    EXPECT_EQ(3 * CellPx, picture.height);
    EXPECT_TRUE(Dark(CentreOf(picture, 0, 0)));
    EXPECT_TRUE(Brown(CentreOf(picture, 2, 1)));
    EXPECT_TRUE(Yellow(CentreOf(picture, 3, 1)));
    const eng::Rgba ring = picture.At(1 * CellPx + CellPx / 2 + 9, 1 * CellPx + CellPx / 2);
    EXPECT_TRUE(Green(ring));
}

TEST(BoardPicture, DrawsOneNumberedLinePerSwipe) {
    const StopGraph graph = test::GraphOf({"#####", "#S..#", "###.#", "###.#", "#####"});
    const Board& board = graph.GetBoard();
    const ReplayOutcome route = ReplayScript(graph, {Swipe::Right, Swipe::Down});
    const eng::Image plain = BoardPicture::Draw(board);
    const eng::Image drawn = BoardPicture::Draw(board, route.route);
    // The first swipe runs along the top row from (1, 3) to (3, 3) in the upper lane, and so does
    // its label; the second runs down column 3, in the middle lane.
    auto changed = [&](int x, int y) { return !(plain.At(x, y) == drawn.At(x, y)); };
    EXPECT_TRUE(changed(2 * CellPx + CellPx / 2 - 10, 3 * CellPx + CellPx / 2 - 5));
    EXPECT_TRUE(changed(3 * CellPx + CellPx / 2, 2 * CellPx + 4));
    EXPECT_FALSE(changed(1 * CellPx + CellPx / 2, 1 * CellPx + CellPx / 2)); // a wall cell away from the route
    int white = 0;
    for (const eng::Rgba& pixel : drawn.pixels) {
        white += pixel == eng::Rgba{255, 255, 255, 255};
    }
    EXPECT_GT(white, 2 * 2 * 4); // the two number patches
}

} // namespace
} // namespace levels
