/*
 * Keeps a draft board as one character per cell and prints it in the text drawing format. The
 * constructor lays walls, mud and start, later calls overwrite single cells, and Drawing prints
 * whatever the grid then holds. The setters check nothing, so a caller asks Reserved before it
 * places a wall.
 */
#include "tools/levels/RoomSketch.h"

#include <algorithm>

namespace levels {

namespace {

const char* DirectionName(Swipe swipe) {
    switch (swipe) {
    case Swipe::Up: return "up";
    case Swipe::Down: return "down";
    case Swipe::Right: return "right";
    case Swipe::Left: return "left";
    }
    return "up";
}

} // namespace

RoomSketch::RoomSketch(int width, int height, Cell start)
    : width(width), height(height), start(start), cells(static_cast<size_t>(width) * height, '#') {
    for (int z = 1; z + 1 < height; ++z) {
        for (int x = 1; x + 1 < width; ++x) {
            At({x, z}) = '.';
        }
    }
    // Written last, so that the start replaces the mud laid by the loops.
    At(start) = 'S';
}

bool RoomSketch::Reserved(Cell cell) const {
    return cell == start || std::any_of(portals.begin(), portals.end(),
                                        [cell](const SketchPortal& portal) { return portal.Exit() == cell; });
}

void RoomSketch::SetPortalPair(SketchPortal first, SketchPortal second) {
    portals = {first, second};
    At(first.cell) = 'A';
    At(second.cell) = 'B';
}

std::string RoomSketch::Drawing(const std::vector<std::string>& comments) const {
    std::string text;
    for (const std::string& comment : comments) {
        text += "; " + comment + "\n";
    }
    text += "legend\n# preto\n. cinza50\nS verde10_00\n";
    if (!portals.empty()) {
        text += "A ciano10_00\nB ciano10_00\n";
    }
    text += "board\n";
    // Cells are stored from the bottom row up but text runs downwards, so the highest z is printed
    // first.
    for (int z = height - 1; z >= 0; --z) {
        for (int x = 0; x < width; ++x) {
            text += At({x, z});
        }
        text += '\n';
    }
    if (!portals.empty()) {
        text += "objects\n";
        // The order matches portals, where SetPortalPair put A first. With A pointing right, its
        // line reads "A Portal direction=right broPortal=@B trBroPortal=@B/Exit".
        const char names[2] = {'A', 'B'};
        for (int i = 0; i < 2; ++i) {
            const char partner = names[1 - i];
            text += std::string(1, names[i]) + " Portal direction=" + DirectionName(portals[i].direction) +
                    " broPortal=@" + partner + " trBroPortal=@" + partner + "/Exit\n";
        }
    }
    return text;
}

} // namespace levels
