#pragma once
// A level image read in the standard palette: walls, mud squares (some with coins), the start
// square, empty cells and portals, with where each portal lets the animal out as the level's
// objects say.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Png.h"
#include "tools/levels/Cell.h"
#include "tools/levels/Palette.h"
#include "tools/levels/Swipe.h"

namespace levels {

// Where an animal that enters a portal comes out, and the way it is launched from there.
struct PortalExit {
    Cell cell;
    Swipe heading = Swipe::Up;
};

class Board {
public:
    // objects is the text of the level's objects file (empty when it has none).
    [[nodiscard]] static std::optional<Board> FromImage(const eng::Image& image, std::string* error = nullptr,
                                                        std::string_view objects = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool Contains(Cell cell) const;
    CellKind KindAt(Cell cell) const { return kinds[Offset(cell)]; }
    Cell Start() const { return start; }
    // For a cell of kind Portal.
    const PortalExit& ExitOf(Cell portal) const { return exits[Offset(portal)]; }

    // Mud squares are numbered in pixel order (rows from the bottom, left to right).
    int SquareCount() const { return static_cast<int>(squareCells.size()); }
    int SquareIndex(Cell cell) const { return squareIndex[Offset(cell)]; }
    Cell SquareCell(int index) const { return squareCells[index]; }
    bool HasCoin(Cell cell) const { return coins[Offset(cell)]; }
    int CoinCount() const { return coinCount; }
    // The first colour slot on the board that the slide model does not follow, empty when none.
    const std::string& UnmodelledSlot() const { return unmodelledSlot; }

private:
    friend class PortalReader;
    size_t Offset(Cell cell) const { return static_cast<size_t>(cell.z) * width + cell.x; }

    int width = 0;
    int height = 0;
    std::vector<CellKind> kinds;
    std::vector<bool> coins;
    std::vector<int> squareIndex; // -1 where the cell is not a mud square
    std::vector<Cell> squareCells;
    std::vector<PortalExit> exits;
    int coinCount = 0;
    Cell start;
    std::string unmodelledSlot;
};

} // namespace levels
