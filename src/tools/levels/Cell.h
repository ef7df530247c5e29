#pragma once
// A grid cell of a level: column x from the left, row z from the bottom (world X and Z).
#include <string>

namespace levels {

struct Cell {
    int x = 0;
    int z = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline std::string ToString(Cell cell) {
    return "(" + std::to_string(cell.x) + ", " + std::to_string(cell.z) + ")";
}

} // namespace levels
