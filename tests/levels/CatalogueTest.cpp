/*
 * Checks that the catalogue of levels survives being written and read back, and that Parse refuses
 * bad input with an error that names the level and the key. Sample supplies one valid entry; the
 * tests format it to JSON text and, for wrong values, spoil one key before parsing it again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/levels/Catalogue.h"

namespace levels {
namespace {

CatalogueEntry Sample() {
    CatalogueEntry entry;
    entry.name = "1A";
    entry.scene = "FasesOficiais - 1A";
    entry.image = "1A.png";
    // Too large for a double to hold exactly, so a round trip through a floating-point number
    // would show.
    entry.fingerprint = 0x712cf4c1c23385a7ULL;
    entry.width = 7;
    entry.height = 9;
    entry.squares = 20;
    entry.coins = 3;
    entry.minSwipes = 4;
    entry.allowDeadEnds = true;
    entry.solution = "1A.solution";
    entry.margin = 2;
    return entry;
}

TEST(Catalogue, ReadsWhatItWrites) {
    CatalogueEntry second = Sample();
    // Parse refuses a repeated name, so the second entry needs its own.
    second.name = "1B";
    const std::optional<std::vector<CatalogueEntry>> read = Catalogue::Parse(Catalogue::Format({Sample(), second}));
    ASSERT_TRUE(read);
    ASSERT_EQ(2u, read->size());
    const CatalogueEntry& entry = read->front();
    EXPECT_EQ("FasesOficiais - 1A", entry.scene);
    EXPECT_EQ(0x712cf4c1c23385a7ULL, entry.fingerprint);
    EXPECT_EQ(9, entry.height);
    EXPECT_EQ(20, entry.squares);
    EXPECT_EQ(4, entry.minSwipes);
    EXPECT_TRUE(entry.allowDeadEnds);
    EXPECT_EQ("1A.solution", entry.solution);
    EXPECT_EQ(2, entry.margin);
    EXPECT_EQ("1B", (*read)[1].name);
}

TEST(Catalogue, NamesTheLevelAndTheKeyThatIsWrong) {
    struct Case {
        const char* key;
        nlohmann::json value; // null removes the key
        const char* error;
    };
    const Case cases[] = {
        {"minSwipes", "four", "level 1: minSwipes must be a whole number from 0"},
        {"margin", -1, "level 1: margin must be a whole number from 0"},
        {"width", nullptr, "level 1: width must be a whole number from 0"},
        {"allowDeadEnds", 1, "level 1: allowDeadEnds must be true or false"},
        {"fingerprint", "12345", "level 1: fingerprint must be 16 hex digits"},
        {"image", "../../secret.png", "level 1: image must be a plain file name in the levels folder"},
        {"solution", "/etc/passwd", "level 1: solution must be a plain file name in the levels folder"},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so that one key alone is wrong and the error can only be
        // about it.
        nlohmann::json json = nlohmann::json::parse(Catalogue::Format({Sample()}));
        if (c.value.is_null()) {
            json["levels"][0].erase(c.key);
        } else {
            json["levels"][0][c.key] = c.value;
        }
        std::string error;
        EXPECT_FALSE(Catalogue::Parse(json.dump(), &error)) << c.key;
        EXPECT_EQ(c.error, error);
    }
}

TEST(Catalogue, RefusesDuplicateNamesAndMalformedFiles) {
    std::string error;
    EXPECT_FALSE(Catalogue::Parse(Catalogue::Format({Sample(), Sample()}), &error));
    // Errors count levels from 1, and the repeat is blamed, not the first use.
    EXPECT_EQ("level 2: the name 1A is used twice", error);
    // Empty text, an unclosed object, a root that is no object, and levels that is no array; only
    // the refusal is checked, not its wording.
    for (const char* text : {"", "{", "[]", "{\"levels\": {}}"}) {
        EXPECT_FALSE(Catalogue::Parse(text, &error)) << text;
    }
}

} // namespace
} // namespace levels
