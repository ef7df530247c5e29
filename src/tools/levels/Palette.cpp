#include "tools/levels/Palette.h"

#include <algorithm>

#include "game/board/ColorTable.h"

namespace levels {

namespace {

constexpr PaletteSlot Slots[] = {
    {"preto", CellKind::Wall, false, false},
    {"cinza50", CellKind::Mud, false, false},
    {"amarelo10_00", CellKind::Mud, true, false},
    {"verde10_00", CellKind::Mud, false, true},
    {"ciano10_00", CellKind::Portal, false, false},     // a portal of the cyan pairs
    {"vermelho10_05", CellKind::Portal, false, false},  // a portal of the orange pairs
    {"ciano7_00", CellKind::Wall, false, false},        // a cyan portal that only lets out
    {"vermelho6_00", CellKind::Wall, false, false},     // an orange portal that only lets out
    {"roxo10_00", CellKind::Mud, false, false, false}, // a sticky box, travelling from a mud square
    {"roxo6_00", CellKind::Wall, false, false, false},  // a rotating cube
    {"verde7_00", CellKind::Mud, false, false},  // birds on a mud square: they never change a slide
    {"vermelho10_00", CellKind::Mud, false, false, false}, // a spike passage on a mud square
    {"vermelho4_00", CellKind::Mud, false, false, false},  // a breakable gate on a mud square
    {"amarelo7_00", CellKind::Mud, false, false},          // the buff on a mud square: only gates feel it
    {"azul10_00", CellKind::Empty, false, false, false},   // the waterfall, with its hay bale
    {"azul7_00", CellKind::Empty, false, false, false},    // more of the waterfall's water
    {"azul4_00", CellKind::Wall, false, false, false},  // a cannon firing saws north
    {"azul3_00", CellKind::Wall, false, false, false},  // a cannon firing saws south
    {"azul2_00", CellKind::Wall, false, false, false},  // a cannon firing saws east
    {"azul1_00", CellKind::Wall, false, false, false},  // a cannon firing saws west
    {"azul6_00", CellKind::Wall, false, false},         // a saw reflector: to a slide, a wall
    {"azul10_03", CellKind::Mud, false, false, false},  // a path saw, running its loop from a mud square
    {"azul10_05", CellKind::Empty, false, false},       // a saw track: floor without mud
    {"vermelho7_00", CellKind::Mud, false, false, false}, // a shooter enemy on its patrol, on a mud square
    {"vermelho3_00", CellKind::Mud, false, false},         // the far end of a shooter's patrol, a mud square
    {"vermelho1_00", CellKind::Mud, false, false, false}, // the boss, on a mud square
    {"vermelho2_00", CellKind::Wall, false, false, false}, // the final fence, open once the boss is beaten
    {"verde4_00", CellKind::Empty, false, false, false},   // the "Win" trigger behind the fence
    {"cinza31", CellKind::Empty, false, false, false},     // a hunter asleep on bare ground
    {"cinza39", CellKind::Empty, false, false, false},     // the hunter pack, holding the trail
    {"branco", CellKind::Empty, false, false},
    {board::ColorTable::NullReferenceName, CellKind::Empty, false, false},
};

} // namespace

std::span<const PaletteSlot> StandardPalette() { return Slots; }

const PaletteSlot* PaletteSlotOf(eng::Rgba color) {
    const std::string_view name = board::ColorTable::NameOf(color);
    const auto* slot = std::find_if(std::begin(Slots), std::end(Slots), [&](const PaletteSlot& s) { return s.name == name; });
    return slot == std::end(Slots) ? nullptr : slot;
}

} // namespace levels
