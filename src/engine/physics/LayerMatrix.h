#pragma once
// Which physics layers meet at all. Colliders on layers that do not meet neither stop nor
// message each other. Every pair meets unless it is ignored; a layer outside 0..31 meets all.
#include <array>
#include <cstdint>
#include <filesystem>

#include "engine/physics/LayerMask.h"

namespace eng {

class LayerMatrix {
public:
    bool Meets(int a, int b) const {
        if (!LayerMask::IsLayer(a) || !LayerMask::IsLayer(b)) return true;
        return !(ignored_[static_cast<size_t>(a)] >> b & 1u);
    }
    // These two throw std::out_of_range for a layer outside 0..31.
    bool Ignored(int a, int b) const;
    void Ignore(int a, int b, bool ignore = true);

    // The content's matrix, physics.json in the content folder:
    //   {"ignore": [[9, 9], [10, 11]]}
    // lists the pairs of layers that do not meet (order within a pair does not matter). Without
    // the file every pair meets. A malformed file is a LoadError naming the file and the key.
    static LayerMatrix Load(const std::filesystem::path& file);

private:
    std::array<uint32_t, 32> ignored_{};
};

} // namespace eng
