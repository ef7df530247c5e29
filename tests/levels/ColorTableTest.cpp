/*
 * Holds the colour table against a second one built from rules, and checks lookups by colour and
 * by name. TableFromScheme derives the expected names and colours from six colour families, their
 * light and dark shades and a row of greys; the first test compares the two tables slot by slot,
 * and the later ones use ColorTable alone.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/board/ColorTable.h"

namespace {

using board::ColorTable;

struct Family {
    std::string word;
    bool r, g, b; // the family's own channels
};

// Builds the table again from its naming scheme, so a typo in one entry cannot hide.
std::vector<std::pair<std::string, eng::Rgba>> TableFromScheme() {
    // The order of families and shades is part of the expectation, since slots are compared by
    // position.
    const Family families[] = {{"ciano", false, true, true}, {"azul", false, false, true},
                               {"verde", false, true, false}, {"vermelho", true, false, false},
                               {"amarelo", true, true, false}, {"roxo", true, false, true}};
    // Light shades keep the family's own channels at 255 and lower the others from 200 to 0; the
    // dark ones below keep the others at 0 and lower their own. So ciano10_07 is (200, 255, 255)
    // and ciano7_00 is (0, 200, 200).
    const std::pair<const char*, int> light[] = {{"10_07", 200}, {"10_05", 150}, {"10_03", 100}, {"10_01", 50}, {"10_00", 0}};
    const std::pair<const char*, int> dark[] = {{"7_00", 200}, {"6_00", 170}, {"4_00", 120}, {"3_00", 100}, {"2_00", 70}, {"1_00", 35}};
    auto rgb = [](const Family& f, int own, int other) {
        auto channel = [&](bool isOwn) { return static_cast<uint8_t>(isOwn ? own : other); };
        return eng::Rgba{channel(f.r), channel(f.g), channel(f.b), 255};
    };
    std::vector<std::pair<std::string, eng::Rgba>> table{{"branco", {255, 255, 255, 255}}};
    for (const Family& f : families) {
        for (auto [shade, other] : light) table.emplace_back(f.word + shade, rgb(f, 255, other));
        for (auto [shade, own] : dark) table.emplace_back(f.word + shade, rgb(f, own, 0));
    }
    table.emplace_back("preto", eng::Rgba{0, 0, 0, 255});
    for (auto [name, grey] : {std::pair{"cinza90", 230}, {"cinza70", 200}, {"cinza60", 170}, {"cinza50", 140},
                              {"cinza39", 100}, {"cinza31", 80}, {"cinza10", 50}, {"cinza07", 20}}) {
        const uint8_t v = static_cast<uint8_t>(grey);
        table.emplace_back(name, eng::Rgba{v, v, v, 255});
    }
    // One white, 6 families of 5 + 6 shades, one black and 8 greys make 76 entries.
    return table;
}

TEST(ColorTable, EntriesFollowTheNamingSchemeInOrder) {
    const auto expected = TableFromScheme();
    const auto& slots = ColorTable::Slots();
    ASSERT_EQ(expected.size(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(expected[i].first, slots[i].name) << "slot " << i + 1;
        EXPECT_EQ(expected[i].second, slots[i].color) << expected[i].first;
    }
}

TEST(ColorTable, NamesAndColoursAreAllDifferent) {
    std::set<std::string_view> names;
    std::set<uint32_t> colours;
    for (const board::ColorSlot& slot : ColorTable::Slots()) {
        names.insert(slot.name);
        // Alpha is left out, so two slots that differ only in alpha would count as the same
        // colour.
        colours.insert((slot.color.r << 16) | (slot.color.g << 8) | slot.color.b);
    }
    EXPECT_EQ(76u, names.size());
    EXPECT_EQ(76u, colours.size());
}

TEST(ColorTable, LooksUpExactOpaqueColoursOnly) {
    struct Case {
        eng::Rgba color;
        std::string_view name;
    };
    // One step off in a channel or in alpha is a miss: no nearest colour is taken, and transparent
    // black is not preto.
    const Case cases[] = {
        {{200, 255, 255, 255}, "ciano10_07"},
        {{200, 255, 255, 254}, "nullreference"},
        {{199, 255, 255, 255}, "nullreference"},
        {{0, 0, 0, 255}, "preto"},
        {{0, 0, 0, 0}, "nullreference"},
        {{140, 140, 140, 255}, "cinza50"},
        {{20, 20, 20, 255}, "cinza07"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name, ColorTable::NameOf(c.color));
        const int index = ColorTable::IndexOf(c.color);
        // Holds in both directions: the index is NullReference exactly when the name is
        // nullreference.
        EXPECT_EQ(c.name == "nullreference", index == ColorTable::NullReference);
    }
    // Every slot's own colour leads to it, or to the first slot of that colour.
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        const eng::Rgba color = ColorTable::Slots()[i].color;
        // The search needs no bound, as slot i itself matches at the latest.
        int first = 0;
        while (!(ColorTable::Slots()[first].color == color)) ++first;
        EXPECT_EQ(first, ColorTable::IndexOf(color)) << ColorTable::Slots()[i].name;
    }
}

TEST(ColorTable, FindsSlotsByName) {
    for (int i = 0; i < ColorTable::SlotCount; ++i) {
        EXPECT_EQ(i, ColorTable::IndexOfName(ColorTable::Slots()[i].name));
    }
    // The name given to unknown colours is no slot of its own.
    EXPECT_EQ(ColorTable::NullReference, ColorTable::IndexOfName("nullreference"));
    EXPECT_EQ(ColorTable::NullReference, ColorTable::IndexOfName("cinza55"));
}

} // namespace
