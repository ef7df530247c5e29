#pragma once
// Pattern tables over disjoint groups, steering by the largest of their values. The first table
// takes the groups whose travel costs the most; once the search has painted those, its value
// falls away and the next table, over other groups, takes over. The newest table grows until it
// is full, then the next one starts.
#include <cstddef>
#include <vector>

#include "tools/levels/PaintGroups.h"
#include "tools/levels/PatternGrowth.h"
#include "tools/levels/StopGraph.h"
#include "tools/levels/SwipeEstimate.h"

namespace levels {

class PatternSet : public SwipeEstimate {
public:
    // Starts with one table and no group chosen.
    PatternSet(const StopGraph& graph, const PaintGroups& groups, size_t maxTables, size_t maxEntries);

    // Whether a table can take another group while the value at the start is below enough.
    bool CanGrow(int enough) const;
    void Grow();
    const std::vector<PatternGrowth>& Tables() const { return tables; }
    size_t NewestEntries() const { return tables.back().Table().Entries(); }

    int Evaluate(int stop, const uint64_t* painted) const override;

private:
    bool CanStartAnother() const;

    const StopGraph& graph;
    const PaintGroups& groups;
    const size_t maxTables;
    const size_t maxEntries;
    std::vector<PatternGrowth> tables;
};

} // namespace levels
