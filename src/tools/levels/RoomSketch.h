#pragma once
// A board being drafted: walls all round, mud inside, the start, and optionally a pair of portals
// set into the outer wall. It writes itself as a text drawing (LevelDrawing.h).
#include <string>
#include <vector>

#include "tools/levels/Cell.h"
#include "tools/levels/Swipe.h"

namespace levels {

struct SketchPortal {
    Cell cell;
    Swipe direction = Swipe::Up; // the way it lets the animal out, onto the cell beside it
    Cell Exit() const { return Step(cell, direction); }
};

class RoomSketch {
public:
    // A room walled all round with mud inside.
    RoomSketch(int width, int height, Cell start);

    int Width() const { return width; }
    int Height() const { return height; }
    Cell Start() const { return start; }
    bool Inside(Cell cell) const { return cell.x > 0 && cell.z > 0 && cell.x < width - 1 && cell.z < height - 1; }
    bool IsMud(Cell cell) const { return At(cell) == '.'; }
    // The start and the portals' exits, which no wall may cover.
    bool Reserved(Cell cell) const;
    void SetWall(Cell cell) { At(cell) = '#'; }
    // Two portals that send the animal to each other; each must sit in the outer wall.
    void SetPortalPair(SketchPortal first, SketchPortal second);
    const std::vector<SketchPortal>& Portals() const { return portals; }

    // The text drawing, with the comment lines first.
    std::string Drawing(const std::vector<std::string>& comments) const;

private:
    char At(Cell cell) const { return cells[static_cast<size_t>(cell.z) * width + cell.x]; }
    char& At(Cell cell) { return cells[static_cast<size_t>(cell.z) * width + cell.x]; }

    int width;
    int height;
    Cell start;
    std::vector<char> cells; // row by row from the bottom
    std::vector<SketchPortal> portals;
};

} // namespace levels
