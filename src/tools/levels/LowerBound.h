#pragma once
// An admissible estimate of the swipes still needed from a stop with some groups painted: the
// largest of these bounds, each never above the truth.
// - Reach: an unpainted group needs one of its slides, so at least the stop-graph distance to the
//   nearest such slide plus that slide.
// - Disjoint groups, that no single slide paints together, need one slide each; and the walk
//   reaches each of them from the stop or from the end of a slide that painted another of them,
//   and leaves each but the last towards another, so the shortest such distances add up too.
#include <cstdint>
#include <vector>

#include "tools/levels/PaintGroups.h"
#include "tools/levels/StopGraph.h"
#include "tools/levels/SwipeEstimate.h"

namespace levels {

class LowerBound : public SwipeEstimate {
public:
    LowerBound(const StopGraph& graph, const PaintGroups& groups);

    // Unreachable when the unpainted groups can no longer all be painted from the stop: one of them
    // is out of reach, or two of them lie where no walk passes both.
    int Evaluate(int stop, const uint64_t* painted) const override;

private:
    size_t At(int row, int group) const { return static_cast<size_t>(row) * groups.GroupCount() + group; }

    const PaintGroups& groups;
    std::vector<uint16_t> approach;   // stop row: swipes before a slide that paints the group can start
    std::vector<uint16_t> connection; // group row: swipes from the end of a slide painting it to the start
                                      // of one painting the other group
    std::vector<uint64_t> apart;      // group row of Words(): groups no walk paints together with it
    mutable std::vector<uint64_t> candidates;
    mutable std::vector<int> disjoint;
};

} // namespace levels
