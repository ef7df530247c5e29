#pragma once
// The exact number of swipes still needed to paint a few chosen paint groups, from every stop and
// with every subset of them already painted. It ignores the rest of the board, so it never
// exceeds the swipes the whole board needs; unlike the general bounds it counts all the travel
// between far-apart groups, which is most of what a long solution spends.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/levels/PaintGroups.h"
#include "tools/levels/StopGraph.h"
#include "tools/levels/SwipeEstimate.h"

namespace levels {

class PatternTable : public SwipeEstimate {
public:
    // The chosen groups can no longer all be painted.
    static constexpr uint8_t Never = 255;
    // Longer distances are stored as this, which keeps every entry a lower bound.
    static constexpr uint8_t Farthest = 254;

    // No group chosen: nothing is left to paint.
    explicit PatternTable(const StopGraph& graph);
    // This table with one more group chosen, as the last bit of the subsets.
    PatternTable With(const StopGraph& graph, const PaintGroups& groups, int group) const;

    static size_t EntriesFor(const StopGraph& graph, int chosenCount);
    static uint8_t Capped(int swipes) { return static_cast<uint8_t>(std::min(swipes, int{Farthest})); }

    const std::vector<int>& Chosen() const { return chosen; }
    size_t Entries() const { return swipes.size(); }
    // Chosen groups a slide paints, bit i standing for Chosen()[i].
    uint32_t SlideSubset(int slide) const { return slideSubset[slide]; }
    uint8_t Swipes(int stop, uint32_t subset) const { return swipes[Key(stop, subset)]; }
    // Subset by subset, so that the stops sharing a subset, which a slide mostly moves between, lie together.
    size_t Key(int stop, uint32_t subset) const { return static_cast<size_t>(subset) * stopCount + stop; }

    int Evaluate(int stop, const uint64_t* painted) const override;

private:
    struct Entry {
        uint32_t subset;
        uint32_t stop;
    };

    // Entries lowered, by their swipes; an entry lowered again is also left in its old bucket.
    using Frontier = std::vector<std::vector<Entry>>;

    PatternTable() = default;
    void FillWithoutLast(const StopGraph& graph, const std::vector<int>& slidesPaintingLast);
    void LowerBefore(const StopGraph& graph, Frontier& frontier, const std::vector<int>& slides, uint32_t after,
                     int value);
    void Lower(Frontier& frontier, int stop, uint32_t subset, int value);

    size_t stopCount = 0;
    std::vector<int> chosen;
    std::vector<uint32_t> slideSubset;
    std::vector<uint8_t> swipes;
};

} // namespace levels
