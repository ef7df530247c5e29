#pragma once
// A designer's picture of a board: walls dark, mud squares brown, coins as yellow dots, the start
// ringed in green; optionally a route drawn over it, one numbered line per swipe.
#include <vector>

#include "engine/io/Png.h"
#include "tools/levels/Board.h"

namespace levels {

class BoardPicture {
public:
    static constexpr int CellPixels = 32;

    // route: the stops in the order the animal reaches them, starting with the start.
    static eng::Image Draw(const Board& board, const std::vector<Cell>& route = {});
};

} // namespace levels
