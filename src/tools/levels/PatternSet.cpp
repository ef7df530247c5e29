/*
 * Scores a search state by the largest value among several pattern tables, which grow one group at
 * a time. Only the newest table takes groups, and a new one inherits the taken marks of the one
 * before, so no group lands in two tables. Call Grow only after CanGrow has returned true.
 */
#include "tools/levels/PatternSet.h"

#include <algorithm>

namespace levels {

PatternSet::PatternSet(const StopGraph& graph, const PaintGroups& groups, size_t maxTables, size_t maxEntries)
    : graph(graph), groups(groups), maxTables(maxTables), maxEntries(maxEntries) {
    tables.reserve(maxTables);
    tables.emplace_back(graph, groups);
}

bool PatternSet::CanStartAnother() const {
    const std::vector<bool>& taken = tables.back().Taken();
    return tables.size() < maxTables && std::find(taken.begin(), taken.end(), false) != taken.end() &&
           PatternTable::EntriesFor(graph, 1) <= maxEntries;
}

bool PatternSet::CanGrow(int enough) const {
    const std::vector<uint64_t> nothing(groups.Words(), 0);
    if (Evaluate(0, nothing.data()) >= enough) {
        return false;
    }
    return tables.back().CanGrow(maxEntries, enough) || CanStartAnother();
}

void PatternSet::Grow() {
    if (!tables.back().CanGrow(maxEntries, SwipeEstimate::Unreachable)) {
        tables.emplace_back(graph, groups, tables.back().Taken());
    }
    tables.back().Grow();
}

int PatternSet::Evaluate(int stop, const uint64_t* painted) const {
    int largest = 0;
    for (const PatternGrowth& table : tables) {
        // The values are not added up, since one slide may paint groups of several tables and
        // would be counted more than once.
        largest = std::max(largest, table.Table().Evaluate(stop, painted));
    }
    return largest;
}

} // namespace levels
