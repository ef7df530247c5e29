#pragma once
// The standard palette: the colour slots a level image may use, and the cell each one makes. The
// shared level base fills exactly these slots with tiles.
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/io/Png.h"

namespace levels {

enum class CellKind : uint8_t {
    Empty, // no floor and no wall: the animal passes over without painting
    Wall,
    Mud,
    Portal, // solid: the animal goes in and comes out where the level's objects say
};

struct PaletteSlot {
    std::string_view name; // a colour slot of the board builder, or nullreference
    CellKind kind;
    bool coin;  // a mud square with a coin on it
    bool start; // the mud square the animal starts on
    // False for a mechanic that moves in time (spikes, the waterfall, gates...): the slide model does
    // not follow it, so the tools make no claim about a board holding it.
    bool modelled = true;
};

std::span<const PaletteSlot> StandardPalette();
// The palette slot of a pixel, or nullptr when its colour slot is not in the standard palette.
const PaletteSlot* PaletteSlotOf(eng::Rgba color);

} // namespace levels
