#pragma once
// A set of physics layers (0..31), one bit per layer. In content it is a list of layer numbers:
// "wallsLayer": [0, 8].
#include <cstdint>
#include <initializer_list>

#include "engine/core/FieldCodec.h"

namespace eng {

struct LayerMask {
    static constexpr int LayerCount = 32;

    uint32_t bits = 0;

    // Throws std::out_of_range for a layer outside 0..31.
    static LayerMask Of(std::initializer_list<int> layers);
    static LayerMask Everything() { return {~0u}; }
    static bool IsLayer(int layer) { return layer >= 0 && layer < LayerCount; }
    static bool IsLayer(const Json& value); // a layer number as content gives it
    bool Contains(int layer) const { return IsLayer(layer) && (bits >> layer & 1u); }
};

template <>
struct FieldCodec<LayerMask> {
    static void Load(LayerMask& out, const Json& v, LoadContext& ctx);
    static constexpr bool HasRefs = false;
};

} // namespace eng
