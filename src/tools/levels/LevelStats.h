#pragma once
// `mudslide-levels stats`: the difficulty curve as a table, one row per level in campaign order.
#include <string>
#include <vector>

#include "tools/levels/DifficultyCurve.h"

namespace levels {

class LevelStats {
public:
    // Columns: level, size, squares, min swipes, dead ends, mechanics, and "drop" on a cliff.
    static std::string Table(const std::vector<CurvePoint>& curve);
};

} // namespace levels
