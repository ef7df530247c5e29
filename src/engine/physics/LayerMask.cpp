/*
 * Turns layer numbers from code or content into mask bits, testing each number first because
 * shifting a 32-bit value by a negative count or by 32 and more is undefined.
 */
#include "engine/physics/LayerMask.h"
#include "engine/core/Json.h"

#include <stdexcept>
#include <string>

namespace eng {

LayerMask LayerMask::Of(std::initializer_list<int> layers) {
    LayerMask mask;
    for (int layer : layers) {
        if (!IsLayer(layer)) throw std::out_of_range("no physics layer " + std::to_string(layer));
        mask.bits |= 1u << layer;
    }
    return mask;
}

bool LayerMask::IsLayer(const Json& value) {
    // Compared as 64 bits: narrowed to int first, 4294967296 could turn into 0 and pass for a
    // layer.
    return value.is_number_integer() && value.get<int64_t>() >= 0 && value.get<int64_t>() < LayerCount;
}

void FieldCodec<LayerMask>::Load(LayerMask& out, const Json& v, LoadContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected a list of layer numbers");
    out = {};
    for (const Json& layer : v) {
        if (!LayerMask::IsLayer(layer))
            ctx.Fail("layer " + layer.dump() + " is not a whole number from 0 to 31");
        out.bits |= 1u << layer.get<int>();
    }
}

} // namespace eng
