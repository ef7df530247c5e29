#pragma once
// Grows a pattern table one group at a time, each time adding the group whose joining raises the
// table's value at the start the most. That value is known exactly without building the larger
// table: a walk paints the new group first with one of its slides, so it takes the shortest way to
// that slide's start with some subset of the chosen groups painted, the slide, and then what the
// current table says is left.
#include <cstddef>
#include <vector>

#include "tools/levels/PaintGroups.h"
#include "tools/levels/PatternTable.h"
#include "tools/levels/StopGraph.h"

namespace levels {

class PatternGrowth {
public:
    // Starts with no group chosen: a table of zeros. Groups marked taken (by other tables) are
    // never chosen.
    PatternGrowth(const StopGraph& graph, const PaintGroups& groups, std::vector<bool> taken = {});

    const PatternTable& Table() const { return table; }
    // Whether another group is left, the larger table fits in maxEntries, and the value at the
    // start is still below enough (no table can go past the shortest win).
    bool CanGrow(size_t maxEntries, int enough) const;
    void Grow();
    // The groups this table and the others have chosen.
    const std::vector<bool>& Taken() const { return taken; }

private:
    int NextGroup() const;

    const StopGraph& graph;
    const PaintGroups& groups;
    PatternTable table;
    std::vector<bool> taken;
    int untaken;
};

} // namespace levels
