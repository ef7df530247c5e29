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
    // reuses its result. Boxes that stay where they are while their colours change (a board's mud
    // squares being painted) and of which no two touch are handed back as they are, without
    // sorting them again on every painted frame.
    const std::vector<MeshInstance>& Merge(const std::vector<MeshInstance>& boxes);

private:
    struct Box {
        Vec3 low, high;
        Vec4 colour, emissive;
    };
    // Joins boxes that follow one another along the axis, each of the same look and the same
    // extent across it.
    static void JoinAlong(int axis, std::vector<Box>& boxes);
    // Whether any two of the upright boxes would join if they all looked alike.
    bool AnyTouch(const std::vector<MeshInstance>& boxes);
    void Gather(const std::vector<MeshInstance>& boxes);

    std::vector<MeshInstance> last_, merged_;
    std::vector<Box> boxes_;
    enum class Touching { Unknown, Some, None } touching_ = Touching::Unknown; // of last_'s places
};

} // namespace eng
