/*
 * Paints a board cell by cell onto a Canvas and then lays the route over it. Nothing is blended:
 * each shape covers what was drawn before, so the order of the calls decides what stays visible.
 * Cells come first, then all the swipe lines, then all the numbers. Both image and board count
 * rows from the bottom, so a cell's corner is just its coordinates times CellPixels, with no flip.
 */
#include "tools/levels/BoardPicture.h"

#include <algorithm>
#include <string>

#include "tools/levels/Canvas.h"
#include "tools/levels/DigitFont.h"

namespace levels {

namespace {

constexpr eng::Rgba Background{245, 245, 245, 255};
constexpr eng::Rgba WallColor{40, 40, 48, 255};
constexpr eng::Rgba MudEdge{92, 62, 36, 255};
constexpr eng::Rgba MudColor{128, 88, 54, 255};
constexpr eng::Rgba CoinEdge{120, 90, 0, 255};
constexpr eng::Rgba CoinColor{250, 206, 20, 255};
constexpr eng::Rgba StartColor{40, 200, 60, 255};
constexpr eng::Rgba PortalColor{120, 60, 200, 255};
constexpr eng::Rgba RouteColor{0, 190, 255, 255};
constexpr eng::Rgba LabelBack{255, 255, 255, 255};
constexpr eng::Rgba LabelInk{0, 0, 0, 255};

constexpr int Half = BoardPicture::CellPixels / 2;
constexpr int LineHalfWidth = 2;
constexpr int LaneSpacing = 5;
constexpr int LabelScale = 2;

void DrawCell(Canvas& canvas, const Board& board, Cell cell) {
    const int left = cell.x * BoardPicture::CellPixels;
    const int bottom = cell.z * BoardPicture::CellPixels;
    const int right = left + BoardPicture::CellPixels;
    const int top = bottom + BoardPicture::CellPixels;
    switch (board.KindAt(cell)) {
    case CellKind::Wall:
        canvas.FillRect(left, bottom, right, top, WallColor);
        break;
    case CellKind::Mud:
        canvas.FillRect(left, bottom, right, top, MudEdge);
        // One pixel less on each side leaves the edge colour showing as a frame, which keeps
        // neighbouring mud squares apart.
        canvas.FillRect(left + 1, bottom + 1, right - 1, top - 1, MudColor);
        break;
    case CellKind::Portal:
        // With Half at 16 this is a disc of radius 14, and the background disc of radius 9 on top
        // turns it into a ring.
        canvas.FillCircle(left + Half, bottom + Half, Half - 2, PortalColor);
        canvas.FillCircle(left + Half, bottom + Half, Half - 7, Background);
        break;
    case CellKind::Empty:
        break;
    }
    if (board.HasCoin(cell)) {
        canvas.FillCircle(left + Half, bottom + Half, 7, CoinEdge);
        canvas.FillCircle(left + Half, bottom + Half, 6, CoinColor);
    }
    // Comes after the coin because its disc of radius 11 hides a coin's 7. The mud-coloured centre
    // leaves a green ring.
    if (cell == board.Start()) {
        canvas.FillCircle(left + Half, bottom + Half, 11, StartColor);
        canvas.FillCircle(left + Half, bottom + Half, 7, MudColor);
    }
}

// One swipe: a line between two stop centres, shifted into one of three lanes so that a route
// running back over itself stays readable.
struct MoveLine {
    int x0, y0, x1, y1;
    bool horizontal;
};

// Expects two stops in the same row or column. The shift goes across the direction of travel, so
// the line keeps its length and only moves sideways.
MoveLine LineOf(Cell from, Cell to, int number) {
    // Swipes 1, 2 and 3 get lanes -5, 0 and 5, and swipe 4 is back at -5.
    const int lane = ((number - 1) % 3 - 1) * LaneSpacing;
    const bool horizontal = from.z == to.z;
    const int dx = horizontal ? 0 : lane;
    const int dy = horizontal ? lane : 0;
    return MoveLine{from.x * BoardPicture::CellPixels + Half + dx, from.z * BoardPicture::CellPixels + Half + dy,
                    to.x * BoardPicture::CellPixels + Half + dx, to.z * BoardPicture::CellPixels + Half + dy,
                    horizontal};
}

void DrawLine(Canvas& canvas, const MoveLine& line) {
    canvas.FillRect(std::min(line.x0, line.x1) - LineHalfWidth, std::min(line.y0, line.y1) - LineHalfWidth,
                    std::max(line.x0, line.x1) + LineHalfWidth + 1, std::max(line.y0, line.y1) + LineHalfWidth + 1,
                    RouteColor);
    // A block of 9 by 9 pixels marks the end of the swipe, which shows its direction.
    canvas.FillRect(line.x1 - 4, line.y1 - 4, line.x1 + 5, line.y1 + 5, RouteColor);
}

// The swipe's number beside the middle of its line, on a white patch.
void DrawNumber(Canvas& canvas, const MoveLine& line, int number) {
    const std::string label = std::to_string(number);
    const int width = DigitFont::TextWidth(label, LabelScale);
    const int height = DigitFont::GlyphHeight * LabelScale;
    const int middleX = (line.x0 + line.x1) / 2;
    const int middleY = (line.y0 + line.y1) / 2;
    // A horizontal line has its label centred above it, a vertical one has it centred to the
    // right.
    const int left = line.horizontal ? middleX - width / 2 : middleX + 2 * LineHalfWidth;
    const int bottom = line.horizontal ? middleY + 2 * LineHalfWidth : middleY - height / 2;
    canvas.FillRect(left - 2, bottom - 2, left + width + 2, bottom + height + 2, LabelBack);
    DigitFont::Draw(canvas, left, bottom, label, LabelScale, LabelInk);
}

} // namespace

eng::Image BoardPicture::Draw(const Board& board, const std::vector<Cell>& route) {
    Canvas canvas(board.Width() * CellPixels, board.Height() * CellPixels, Background);
    for (int z = 0; z < board.Height(); ++z) {
        for (int x = 0; x < board.Width(); ++x) {
            DrawCell(canvas, board, Cell{x, z});
        }
    }
    std::vector<MoveLine> lines;
    // Starting at 1 gives one line fewer than there are stops, and none for a route that is empty
    // or holds only the start.
    for (size_t i = 1; i < route.size(); ++i) {
        lines.push_back(LineOf(route[i - 1], route[i], static_cast<int>(i)));
    }
    for (const MoveLine& line : lines) {
        DrawLine(canvas, line);
    }
    // A separate pass, so that no line drawn later runs through a number.
    for (size_t i = 0; i < lines.size(); ++i) {
        DrawNumber(canvas, lines[i], static_cast<int>(i) + 1);
    }
    return canvas.Picture();
}

} // namespace levels
