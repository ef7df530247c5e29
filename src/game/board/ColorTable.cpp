/*
 * Translates between pixel colours, slot names and slot indices. A slot's index is its position in
 * Table, so moving an entry changes what every lookup returns for it. Colour lookups use a binary
 * search over a sorted copy of the keys, while name lookups walk the table itself.
 */
#include "game/board/ColorTable.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace board {

namespace {

// Fixes alpha at 255, which is why a pixel with any transparency finds no slot.
constexpr ColorSlot Slot(std::string_view name, uint8_t r, uint8_t g, uint8_t b) {
    return ColorSlot{name, eng::Rgba{r, g, b, 255}};
}

// The array size comes from SlotCount, so both change together: an entry too many does not
// compile, while one too few leaves a nameless slot at the end.
constexpr std::array<ColorSlot, ColorTable::SlotCount> Table{{
    Slot("branco", 255, 255, 255),
    Slot("ciano10_07", 200, 255, 255),
    Slot("ciano10_05", 150, 255, 255),
    Slot("ciano10_03", 100, 255, 255),
    Slot("ciano10_01", 50, 255, 255),
    Slot("ciano10_00", 0, 255, 255),
    Slot("ciano7_00", 0, 200, 200),
    Slot("ciano6_00", 0, 170, 170),
    Slot("ciano4_00", 0, 120, 120),
    Slot("ciano3_00", 0, 100, 100),
    Slot("ciano2_00", 0, 70, 70),
    Slot("ciano1_00", 0, 35, 35),
    Slot("azul10_07", 200, 200, 255),
    Slot("azul10_05", 150, 150, 255),
    Slot("azul10_03", 100, 100, 255),
    Slot("azul10_01", 50, 50, 255),
    Slot("azul10_00", 0, 0, 255),
    Slot("azul7_00", 0, 0, 200),
    Slot("azul6_00", 0, 0, 170),
    Slot("azul4_00", 0, 0, 120),
    Slot("azul3_00", 0, 0, 100),
    Slot("azul2_00", 0, 0, 70),
    Slot("azul1_00", 0, 0, 35),
    Slot("verde10_07", 200, 255, 200),
    Slot("verde10_05", 150, 255, 150),
    Slot("verde10_03", 100, 255, 100),
    Slot("verde10_01", 50, 255, 50),
    Slot("verde10_00", 0, 255, 0),
    Slot("verde7_00", 0, 200, 0),
    Slot("verde6_00", 0, 170, 0),
    Slot("verde4_00", 0, 120, 0),
    Slot("verde3_00", 0, 100, 0),
    Slot("verde2_00", 0, 70, 0),
    Slot("verde1_00", 0, 35, 0),
    Slot("vermelho10_07", 255, 200, 200),
    Slot("vermelho10_05", 255, 150, 150),
    Slot("vermelho10_03", 255, 100, 100),
    Slot("vermelho10_01", 255, 50, 50),
    Slot("vermelho10_00", 255, 0, 0),
    Slot("vermelho7_00", 200, 0, 0),
    Slot("vermelho6_00", 170, 0, 0),
    Slot("vermelho4_00", 120, 0, 0),
    Slot("vermelho3_00", 100, 0, 0),
    Slot("vermelho2_00", 70, 0, 0),
    Slot("vermelho1_00", 35, 0, 0),
    Slot("amarelo10_07", 255, 255, 200),
    Slot("amarelo10_05", 255, 255, 150),
    Slot("amarelo10_03", 255, 255, 100),
    Slot("amarelo10_01", 255, 255, 50),
    Slot("amarelo10_00", 255, 255, 0),
    Slot("amarelo7_00", 200, 200, 0),
    Slot("amarelo6_00", 170, 170, 0),
    Slot("amarelo4_00", 120, 120, 0),
    Slot("amarelo3_00", 100, 100, 0),
    Slot("amarelo2_00", 70, 70, 0),
    Slot("amarelo1_00", 35, 35, 0),
    Slot("roxo10_07", 255, 200, 255),
    Slot("roxo10_05", 255, 150, 255),
    Slot("roxo10_03", 255, 100, 255),
    Slot("roxo10_01", 255, 50, 255),
    Slot("roxo10_00", 255, 0, 255),
    Slot("roxo7_00", 200, 0, 200),
    Slot("roxo6_00", 170, 0, 170),
    Slot("roxo4_00", 120, 0, 120),
    Slot("roxo3_00", 100, 0, 100),
    Slot("roxo2_00", 70, 0, 70),
    Slot("roxo1_00", 35, 0, 35),
    Slot("preto", 0, 0, 0),
    Slot("cinza90", 230, 230, 230),
    Slot("cinza70", 200, 200, 200),
    Slot("cinza60", 170, 170, 170),
    Slot("cinza50", 140, 140, 140),
    Slot("cinza39", 100, 100, 100),
    Slot("cinza31", 80, 80, 80),
    Slot("cinza10", 50, 50, 50),
    Slot("cinza07", 20, 20, 20),
}};

} // namespace

const std::array<ColorSlot, ColorTable::SlotCount>& ColorTable::Slots() {
    return Table;
}

namespace {
// Gives each channel its own byte, so two colours share a key only when they are equal: 255, 0, 0
// at alpha 255 becomes 0xFF0000FF. The casts come before the shifts because a byte is promoted to
// int, where 255 shifted by 24 does not fit.
uint32_t Key(eng::Rgba c) {
    return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

// The slots by colour (and by index where colours repeat, so the first slot of a colour wins):
// the board builder looks up every pixel of the level image.
const std::array<std::pair<uint32_t, int>, ColorTable::SlotCount>& SlotsByColor() {
    // Built once, on the first lookup, and then shared by later ones.
    static const auto sorted = [] {
        std::array<std::pair<uint32_t, int>, ColorTable::SlotCount> bySlot{};
        for (int i = 0; i < ColorTable::SlotCount; ++i) bySlot[static_cast<size_t>(i)] = {Key(Table[static_cast<size_t>(i)].color), i};
        // Pairs sort by key first and by index second, which puts the lowest slot first among
        // equal colours.
        std::sort(bySlot.begin(), bySlot.end());
        return bySlot;
    }();
    return sorted;
}
} // namespace

int ColorTable::IndexOf(eng::Rgba color) {
    const auto& sorted = SlotsByColor();
    // An index of -1 sorts before any real slot, so the search lands on the first entry with this
    // key.
    const std::pair<uint32_t, int> first{Key(color), -1};
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), first);
    // The search may stop on a neighbour, so the key is compared again: white at alpha 254 stops
    // at white's entry, differs in the last byte and gives NullReference.
    return it != sorted.end() && it->first == first.first ? it->second : NullReference;
}

std::string_view ColorTable::NameOf(eng::Rgba color) {
    const int index = IndexOf(color);
    // The check must come before the subscript, since NullReference is -1.
    return index == NullReference ? NullReferenceName : Table[index].name;
}

// Exact, case-sensitive match. NullReferenceName is not in the table, so it comes back as
// NullReference.
int ColorTable::IndexOfName(std::string_view name) {
    for (int i = 0; i < SlotCount; ++i) {
        if (Table[i].name == name) {
            return i;
        }
    }
    return NullReference;
}

} // namespace board
