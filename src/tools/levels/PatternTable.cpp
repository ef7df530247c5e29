#include "tools/levels/PatternTable.h"

namespace levels {

PatternTable::PatternTable(const StopGraph& graph)
    : stopCount(graph.StopCount()), slideSubset(graph.Slides().size(), 0), swipes(EntriesFor(graph, 0), 0) {}

size_t PatternTable::EntriesFor(const StopGraph& graph, int chosenCount) {
    return static_cast<size_t>(graph.StopCount()) << chosenCount;
}

int PatternTable::Evaluate(int stop, const uint64_t* painted) const {
    uint32_t subset = 0;
    for (size_t i = 0; i < chosen.size(); ++i) {
        subset |= static_cast<uint32_t>((painted[chosen[i] / 64] >> (chosen[i] % 64)) & 1) << i;
    }
    const uint8_t left = Swipes(stop, subset);
    return left == Never ? Unreachable : left;
}

// With the new group painted, what is left is what this table says; so that half of the larger
// table is a copy, and only the half without it is searched.
PatternTable PatternTable::With(const StopGraph& graph, const PaintGroups& groups, int group) const {
    PatternTable wider;
    wider.stopCount = stopCount;
    wider.chosen = chosen;
    wider.chosen.push_back(group);
    wider.slideSubset = slideSubset;
    const uint32_t last = uint32_t{1} << chosen.size();
    for (int slide : groups.SlidesPainting(group)) {
        wider.slideSubset[slide] |= last;
    }
    wider.swipes.assign(swipes.size(), Never);
    wider.swipes.insert(wider.swipes.end(), swipes.begin(), swipes.end());
    wider.FillWithoutLast(graph, groups.SlidesPainting(group));
    return wider;
}

void PatternTable::Lower(Frontier& frontier, int stop, uint32_t subset, int value) {
    const uint8_t capped = Capped(value);
    uint8_t& entry = swipes[Key(stop, subset)];
    if (capped < entry) {
        entry = capped;
        frontier[capped].push_back(Entry{subset, static_cast<uint32_t>(stop)});
    }
}

// A shortest-path search backwards over the states without the last group, by increasing swipes.
// It starts from the slides that paint the last group, which lead into the copied half.
void PatternTable::FillWithoutLast(const StopGraph& graph, const std::vector<int>& slidesPaintingLast) {
    const uint32_t last = uint32_t{1} << (chosen.size() - 1);
    Frontier frontier(Farthest + 1);
    for (int slide : slidesPaintingLast) {
        const Slide& move = graph.Slides()[slide];
        for (uint32_t subset = 0; subset < last; ++subset) {
            const uint8_t after = Swipes(move.to, subset | slideSubset[slide]);
            if (after != Never) {
                Lower(frontier, move.from, subset, after + 1);
            }
        }
    }
    std::vector<std::vector<int>> slidesInto(graph.StopCount());
    for (int slide = 0; slide < static_cast<int>(graph.Slides().size()); ++slide) {
        if (!(slideSubset[slide] & last)) {
            slidesInto[graph.Slides()[slide].to].push_back(slide);
        }
    }
    for (int value = 0; value <= Farthest; ++value) {
        // Indices, not iterators: at the cap an entry may join the bucket being read.
        for (size_t i = 0; i < frontier[value].size(); ++i) {
            const Entry entry = frontier[value][i];
            if (Swipes(static_cast<int>(entry.stop), entry.subset) == value) {
                LowerBefore(graph, frontier, slidesInto[entry.stop], entry.subset, value + 1);
            }
        }
    }
}

// Lowers the states from which one of the slides reaches a state with the subset painted.
void PatternTable::LowerBefore(const StopGraph& graph, Frontier& frontier, const std::vector<int>& slides,
                               uint32_t after, int value) {
    for (int slide : slides) {
        const uint32_t paints = slideSubset[slide];
        if ((after & paints) != paints) {
            continue;
        }
        // Any of the groups the slide paints may have been painted before it too.
        const uint32_t kept = after & ~paints;
        for (uint32_t some = paints;; some = (some - 1) & paints) {
            Lower(frontier, graph.Slides()[slide].from, kept | some, value);
            if (some == 0) {
                break;
            }
        }
    }
}

} // namespace levels
