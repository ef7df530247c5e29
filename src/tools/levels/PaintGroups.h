#pragma once
// What the search must paint, reduced to groups of squares that always get painted together: two
// squares swept by exactly the same slides are one group, and a group whose every slide also
// sweeps another group's squares is dropped, since painting that other group paints it too. The
// start square is painted before the first swipe and belongs to no group.
#include <cstdint>
#include <vector>

#include "tools/levels/StopGraph.h"

namespace levels {

class PaintGroups {
public:
    explicit PaintGroups(const StopGraph& graph);

    int GroupCount() const { return groupCount; }
    int Words() const { return words; }
    // Squares (other than the start) that no slide paints: with any of them the level cannot be won.
    const std::vector<int>& UnpaintableSquares() const { return unpaintable; }
    const std::vector<int>& SlidesPainting(int group) const { return slidesOf[group]; }
    // Groups a slide paints, as a bit set of Words() words.
    const uint64_t* SlideBits(int slide) const { return slideBits.data() + static_cast<size_t>(slide) * words; }
    // Groups that share a slide with the group (itself included).
    const uint64_t* SharedBits(int group) const { return sharedBits.data() + static_cast<size_t>(group) * words; }
    const uint64_t* AllBits() const { return allBits.data(); }

private:
    void OrderBySharing();
    void FillBits(int slideCount);

    int groupCount = 0;
    int words = 0;
    std::vector<int> unpaintable;
    std::vector<std::vector<int>> slidesOf;
    std::vector<uint64_t> slideBits;
    std::vector<uint64_t> sharedBits;
    std::vector<uint64_t> allBits;
};

} // namespace levels
