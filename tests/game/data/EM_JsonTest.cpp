/*
 * Checks how a Valores record is written to and read back from a JSON file, each test in a
 * temporary directory of its own. Records are compared as lists of "key=value" lines, so a
 * mismatch prints the field that differs. Most loads start from a record already filled with known
 * values, which separates three outcomes: a value taken from the file, one reset to its fresh
 * state, and one left untouched. A file that cannot be read as a whole must change nothing, while
 * a single unusable value costs only its own key.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/EM_Json.h"
#include "engine/io/TempDir.h"

namespace {

using data::EM_Json;
using data::Valores;

// Every saved field as "key=value", through the record's own field list.
std::vector<std::string> Describe(const Valores& v) {
    std::vector<std::string> lines;
    Valores::EachField(v, [&](const char* key, const auto& field) {
        std::ostringstream line;
        line << key << "=";
        // Flag arrays print as digits, so {true, false, true} becomes "skinPurchase=101" and a
        // difference in length shows too. The decay strips const and the reference, without which
        // the type comparison would never match.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::vector<bool>>) {
            for (bool flag : field) line << (flag ? '1' : '0');
        } else if constexpr (std::is_arithmetic_v<std::decay_t<decltype(field)>>) {
            line << field;
        } else {
            // Cards are compared by their number only.
            line << field.size() << " cards";
        }
        lines.push_back(line.str());
    });
    return lines;
}

// The flags not set here keep their default, false. The arrays have lengths 3, 2 and 4, so one
// written or read in place of another would show.
Valores Known() {
    Valores v;
    v.sfxActive = true;
    v.vibrationActive = true;
    v.actualLevel = 3;
    v.actualCoins = 250;
    v.actualSkin = 2;
    v.dificuty = 1;
    v.diamond = 4;
    v.language = 5;
    v.valorCoinsEqualPriceSkin = true;
    v.skinPurchase = {true, false, true};
    v.whatCardActiveInList = {false, true};
    v.socialMidias = {false, true, false, false};
    return v;
}

TEST(EM_Json, WritesIndentedKeysInFieldOrder) {
    test::TempDir dir;
    // The path is given without an extension; the save adds ".json". The comparison below is on
    // the exact text, including the four-space indent and the final newline.
    ASSERT_TRUE(EM_Json::SaveFromJson(Known(), dir / "dados"));
    EXPECT_EQ(test::TempDir::ReadFile(dir / "dados.json"), R"({
    "sfxActive": true,
    "musicActive": false,
    "vibrationActive": true,
    "shadowActive": false,
    "actualLevel": 3,
    "actualCoins": 250,
    "actualSkin": 2,
    "dificuty": 1,
    "diamond": 4,
    "language": 5,
    "valorCoinsEqualPriceSkin": true,
    "skinPurchase": [
        true,
        false,
        true
    ],
    "whatCardActiveInList": [
        false,
        true
    ],
    "cardShopList": [],
    "socialMidias": [
        false,
        true,
        false,
        false
    ]
}
)");
}

TEST(EM_Json, RecordsSurviveARoundTrip) {
    Valores extremes;
    // Values no game would reach, and 60 skin flags: this layer stores what it is given and
    // corrects no ranges.
    extremes.actualCoins = INT_MAX;
    extremes.diamond = INT_MIN;
    extremes.actualLevel = -3;
    extremes.skinPurchase = std::vector<bool>(60, true);
    extremes.whatCardActiveInList = {};
    extremes.socialMidias = {true};
    Valores reset;
    reset.ZeroAll();
    const struct {
        const char* what;
        Valores record;
    } cases[] = {{"fresh", Valores()}, {"reset", reset}, {"known", Known()}, {"extremes", extremes}};
    for (const auto& c : cases) {
        test::TempDir dir;
        ASSERT_TRUE(EM_Json::SaveFromJson(c.record, dir / "dados")) << c.what;
        Valores loaded;
        // A value none of the records holds, so a load that did nothing could not pass.
        loaded.actualCoins = 12345;
        ASSERT_TRUE(EM_Json::LoadFromJson(dir / "dados", loaded)) << c.what;
        EXPECT_EQ(Describe(loaded), Describe(c.record)) << c.what;
    }
}

TEST(EM_Json, MissingKeysKeepFreshValuesAndArraysTakeTheFileLength) {
    // Each row gives a file and the changes it should make to a fresh record. In the last row the
    // entries of cardShopList add no cards and the unknown key is passed over.
    const struct {
        const char* text;
        void (*expect)(Valores&);
    } cases[] = {
        {"{}", [](Valores&) {}},
        {R"({"actualCoins": 40, "actualLevel": 2})",
         [](Valores& v) {
             v.actualCoins = 40;
             v.actualLevel = 2;
         }},
        {R"({"skinPurchase": [true, true], "socialMidias": []})",
         [](Valores& v) {
             v.skinPurchase = {true, true};
             v.socialMidias = {};
         }},
        {R"({"cardShopList": [{"id": 4}, null, 3], "newerKey": "ignored", "diamond": 2})",
         [](Valores& v) { v.diamond = 2; }},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        test::TempDir::WriteFile(dir / "dados.json", c.text);
        // Starting from a filled record proves that keys absent from the file go back to their
        // fresh values and do not keep what was there before.
        Valores loaded = Known();
        ASSERT_TRUE(EM_Json::LoadFromJson(dir / "dados", loaded)) << c.text;
        Valores expected;
        c.expect(expected);
        EXPECT_EQ(Describe(loaded), Describe(expected)) << c.text;
    }
}

TEST(EM_Json, UnreadableFilesLeaveTheRecordAsItWas) {
    // Brackets that balance but nest 100,000 deep: a parser that recursed once per level could run
    // out of stack, so the load has to refuse the file and return.
    const std::string deep = "{\"skinPurchase\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    // "[true]" and "null" are valid JSON but not objects, and 5e800 is beyond the range of a
    // double.
    const char* cases[] = {
        nullptr, // no file at all
        "",
        "{\"actualCoins\": 3",
        "[true]",
        "null",
        R"({"actualCoins": 5e800})",
        deep.c_str(),
    };
    for (const char* text : cases) {
        // Cut to 40 characters, so that a failure does not print the whole nested text.
        const std::string shown = text ? std::string(text).substr(0, 40) : "(none)";
        test::TempDir dir;
        if (text) test::TempDir::WriteFile(dir / "dados.json", text);
        Valores record = Known();
        std::string error;
        EXPECT_FALSE(EM_Json::LoadFromJson(dir / "dados", record, &error)) << shown;
        EXPECT_NE(error.find("dados.json"), std::string::npos) << error;
        EXPECT_EQ(Describe(record), Describe(Known())) << shown;
    }
}

// One value the game cannot use costs that value only.
TEST(EM_Json, AKeyOfTheWrongKindKeepsItsFreshValueAndIsNamed) {
    // 3000000000 is a number but exceeds the int maximum of 2147483647. In [true, 1] one wrong
    // element costs the whole array.
    const struct {
        const char* badKey;
        const char* badValue;
    } cases[] = {
        {"musicActive", R"("yes")"},       {"actualCoins", R"("12")"},    {"actualCoins", "3000000000"},
        {"sfxActive", "1"},                {"skinPurchase", R"([true, 1])"}, {"socialMidias", "{}"},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        // The good keys stand on both sides of the bad one, as in {"diamond": 4, "musicActive":
        // "yes", "language": 5}, so reading must go on past it.
        const std::string text = std::string("{\"diamond\": 4, \"") + c.badKey + "\": " + c.badValue + ", \"language\": 5}";
        test::TempDir::WriteFile(dir / "dados.json", text);
        Valores loaded = Known();
        std::vector<std::string> skipped;
        ASSERT_TRUE(EM_Json::LoadFromJson(dir / "dados", loaded, nullptr, &skipped)) << text;
        Valores expected;
        expected.diamond = 4;
        expected.language = 5;
        EXPECT_EQ(Describe(loaded), Describe(expected)) << text;
        ASSERT_EQ(skipped.size(), 1u) << text;
        EXPECT_NE(skipped[0].find(std::string("dados.json: ") + c.badKey), std::string::npos) << skipped[0];
    }
}

} // namespace
