#pragma once
// The colour vocabulary of level images: 76 opaque colours, each naming a tile slot. The board
// builder and the level tools both read levels through this one table.
#include <array>
#include <string_view>

#include "engine/io/Png.h"

namespace board {

struct ColorSlot {
    std::string_view name;
    eng::Rgba color;
};

class ColorTable {
public:
    static constexpr int SlotCount = 76;
    static constexpr int NullReference = -1;
    static constexpr std::string_view NullReferenceName = "nullreference";

    // The slots in the order the colours are tested.
    static const std::array<ColorSlot, SlotCount>& Slots();
    // Slot index of a pixel, or NullReference when it matches no entry (including any alpha other
    // than 255).
    static int IndexOf(eng::Rgba color);
    static std::string_view NameOf(eng::Rgba color);
    // Slot index of a slot name, or NullReference for a name that is not a colour slot.
    static int IndexOfName(std::string_view name);
};

} // namespace board
