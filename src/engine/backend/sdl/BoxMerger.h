#pragma once
// Boxes of one look that touch along whole faces are drawn as one box: a board's floor plates
// and walls become a few long boxes, where a software renderer pays for every box it draws. Only
// boxes that are not turned (nor mirrored) merge, and only where nothing of the picture changes:
// the merged box has the same outside faces, lit and shadowed the same.
#include <vector>

#include "engine/backend/sdl/MeshInstance.h"

namespace eng {

class BoxMerger {
public:
    // The boxes (unit cubes placed by their instances), with those that can be merged merged;
    // the storage is kept from call to call, and a call with the same boxes as the last one
    // reuses its result.
    const std::vector<MeshInstance>& Merge(const std::vector<MeshInstance>& boxes);

private:
    struct Box {
        Vec3 low, high;
        Vec4 colour, emissive;
    };
    // Joins boxes that follow one another along the axis, each of the same look and the same
    // extent across it.
    static void JoinAlong(int axis, std::vector<Box>& boxes);

    std::vector<MeshInstance> last_, merged_;
    std::vector<Box> boxes_;
};

} // namespace eng
