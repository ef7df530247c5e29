/*
 * Reduces an image to a sorted list of words by looking up the palette slot of each distinct
 * colour. Slots listed as plain are dropped, and the rest are translated through one table that
 * also sets the order of the result. A new mechanic therefore needs its row at the right place in
 * that table, not just anywhere.
 */
#include "tools/levels/LevelMechanics.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "tools/levels/Palette.h"

namespace levels {

namespace {

// A slot belongs here when it should add nothing to the list; left out of both tables, it would
// show up under its slot name.
constexpr std::string_view PlainSlots[] = {"preto", "cinza50", "amarelo10_00", "verde10_00", "branco",
                                           "nullreference"};

// Several slots may share a word, and the first row with a word fixes its rank: "portals" is 0,
// "birds" 4, "gates" 6.
constexpr std::pair<std::string_view, std::string_view> Words[] = {
    {"ciano10_00", "portals"},  {"vermelho10_05", "portals"}, {"ciano7_00", "portals"},
    {"vermelho6_00", "portals"}, {"verde7_00", "birds"},       {"vermelho10_00", "spikes"},
    {"vermelho4_00", "gates"},  {"amarelo7_00", "gates"},     {"azul10_00", "waterfall"},
    {"azul7_00", "waterfall"},  {"roxo10_00", "boxes"},       {"roxo6_00", "cubes"},
    {"azul4_00", "cannons"},    {"azul3_00", "cannons"},      {"azul2_00", "cannons"},
    {"azul1_00", "cannons"},    {"azul6_00", "cannons"},      {"azul10_03", "saws"},
    {"azul10_05", "saws"},      {"cinza31", "hunters"},       {"cinza39", "hunters"},
    {"vermelho7_00", "shooters"}, {"vermelho3_00", "shooters"}, {"vermelho1_00", "boss"},
    {"vermelho2_00", "boss"},   {"verde4_00", "boss"},
};

std::string_view WordOf(std::string_view slot) {
    const auto* word = std::find_if(std::begin(Words), std::end(Words),
                                    [slot](const auto& entry) { return entry.first == slot; });
    return word == std::end(Words) ? slot : word->second;
}

// A word outside the table gets the table's length, 26, and so sorts after the known ones.
int RankOf(std::string_view word) {
    const auto* entry = std::find_if(std::begin(Words), std::end(Words),
                                     [word](const auto& candidate) { return candidate.second == word; });
    return static_cast<int>(entry - std::begin(Words));
}

} // namespace

std::vector<std::string> MechanicsOf(const eng::Image& image) {
    std::vector<std::string> found;
    std::vector<eng::Rgba> colours;
    for (const eng::Rgba& pixel : image.pixels) {
        // Each colour is looked up once however many pixels have it; the list stays as short as
        // the image's set of colours.
        if (std::find(colours.begin(), colours.end(), pixel) != colours.end()) {
            continue;
        }
        colours.push_back(pixel);
        const PaletteSlot* slot = PaletteSlotOf(pixel);
        if (!slot || std::find(std::begin(PlainSlots), std::end(PlainSlots), slot->name) != std::end(PlainSlots)) {
            continue;
        }
        const std::string word(WordOf(slot->name));
        if (std::find(found.begin(), found.end(), word) == found.end()) {
            found.push_back(word);
        }
    }
    // Words of equal rank are those without a table row; the stable sort leaves them in the order
    // their pixels were met.
    std::stable_sort(found.begin(), found.end(),
                     [](const std::string& a, const std::string& b) { return RankOf(a) < RankOf(b); });
    return found;
}

} // namespace levels
