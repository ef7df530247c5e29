/*
 * Flood-fills each wall shape inside the border and rejects the board at the first one that is too
 * small and touches no solid border cell. Cells join through their four sides, so diagonal contact
 * does not connect two shapes.
 */
#include "tools/levels/WallShapes.h"

#include <vector>

namespace levels {

bool WallsFormShapes(const Board& board) {
    const int width = board.Width();
    const int height = board.Height();
    const auto solid = [&board](Cell cell) { return board.KindAt(cell) != CellKind::Mud; };
    const auto outer = [&](Cell cell) { return cell.x == 0 || cell.z == 0 || cell.x == width - 1 || cell.z == height - 1; };
    std::vector<bool> seen(static_cast<size_t>(width) * height, false);
    // Marks a cell and tells whether this was its first visit. Marking on push keeps a cell from
    // being counted twice in size.
    const auto visit = [&](Cell cell) {
        const size_t offset = static_cast<size_t>(cell.z) * width + cell.x;
        const bool first = !seen[offset];
        seen[offset] = true;
        return first;
    };
    for (int z = 1; z + 1 < height; ++z) {
        for (int x = 1; x + 1 < width; ++x) {
            if (!solid({x, z}) || !visit({x, z})) {
                continue;
            }
            // One wall shape, flooded from its first cell: it is fine when it reaches the outer wall.
            std::vector<Cell> open{{x, z}};
            int size = 0;
            bool reachesOuterWall = false;
            while (!open.empty()) {
                const Cell cell = open.back();
                open.pop_back();
                ++size;
                for (Swipe swipe : AllSwipes) {
                    const Cell next = Step(cell, swipe);
                    if (!solid(next)) {
                        continue;
                    }
                    // Border cells are noted but not flooded, otherwise the outer wall would join
                    // separate shapes into one. The flood continues afterwards so that the rest of
                    // the shape is marked and not scanned again as a new one.
                    if (outer(next)) {
                        reachesOuterWall = true;
                    } else if (visit(next)) {
                        open.push_back(next);
                    }
                }
            }
            // With a minimum of 3, a detached pair fails and a detached row of three passes.
            if (!reachesOuterWall && size < MinWallShapeCells) {
                return false;
            }
        }
    }
    return true;
}

} // namespace levels
