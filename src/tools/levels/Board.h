#pragma once
// A level image read in the standard palette: walls, mud squares (some with coins), the start
// square and empty cells.
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Png.h"
#include "tools/levels/Cell.h"
#include "tools/levels/Palette.h"

namespace levels {

class Board {
public:
    [[nodiscard]] static std::optional<Board> FromImage(const eng::Image& image, std::string* error = nullptr);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(Cell cell) const;
    CellKind KindAt(Cell cell) const { return kinds[Offset(cell)]; }
    Cell Start() const { return start; }

    // Mud squares are numbered in pixel order (rows from the bottom, left to right).
    int SquareCount() const { return static_cast<int>(squareCells.size()); }
    int SquareIndex(Cell cell) const { return squareIndex[Offset(cell)]; }
    Cell SquareCell(int index) const { return squareCells[index]; }
    bool HasCoin(Cell cell) const { return coins[Offset(cell)]; }
    int CoinCount() const { return coinCount; }
    // The first colour slot on the board that the slide model does not follow, empty when none.
    const std::string& UnmodelledSlot() const { return unmodelledSlot; }

private:
    size_t Offset(Cell cell) const { return static_cast<size_t>(cell.z) * width + cell.x; }

    int width = 0;
    int height = 0;
    std::vector<CellKind> kinds;
    std::vector<bool> coins;
    std::vector<int> squareIndex; // -1 where the cell is not a mud square
    std::vector<Cell> squareCells;
    int coinCount = 0;
    Cell start;
    std::string unmodelledSlot;
};

} // namespace levels
