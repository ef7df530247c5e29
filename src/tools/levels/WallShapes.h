#pragma once
// Whether a board's walls read as a designed room: every wall that does not reach the outer wall
// is a shape of at least MinWallShapeCells cells, since single blocks standing alone read as noise.
#include "tools/levels/Board.h"

namespace levels {

inline constexpr int MinWallShapeCells = 3;

// Walls, portals and anything else the animal cannot paint count as wall.
bool WallsFormShapes(const Board& board);

} // namespace levels
