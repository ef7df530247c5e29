/*
 * Checks the reading of JSON objects field by field into C++ values, and the saving of them. A
 * JsonRecord collects errors instead of stopping at the first, and a field whose value is missing
 * or wrong keeps what it held. Text that cannot be used at all makes the record unreadable,
 * whereas a wrong value does not. Nested records report into the record they came from, with the
 * path to the key in the message.
 */
#include "engine/io/JsonRecord.h"
#include "engine/io/TempDir.h"

#include <gtest/gtest.h>

namespace {

using eng::json;
using eng::JsonRecord;
using eng::Presence;

struct Progress {
    bool sfxActive = false;
    int32_t actualLevel = 0;
    int32_t diamond = 0;
    float volume = 0.0f;
    std::string name;
    // Starting with 50 entries makes a replaced vector easy to tell from an untouched one: a
    // successful read takes the length of the file's array.
    std::vector<bool> skinPurchase = std::vector<bool>(50);
    std::vector<int> scores;
};

// Each key is optional here, so a text with one bad field yields one error and no complaints about
// the rest.
void ReadProgress(JsonRecord& record, Progress& progress) {
    record.Read("sfxActive", progress.sfxActive);
    record.Read("actualLevel", progress.actualLevel);
    record.Read("diamond", progress.diamond);
    record.Read("volume", progress.volume);
    record.Read("name", progress.name);
    record.Read("skinPurchase", progress.skinPurchase);
    record.Read("scores", progress.scores);
}

TEST(JsonRecord, FieldsAreReadByNameAndMissingOnesKeepTheirValue) {
    JsonRecord record = JsonRecord::Parse(
        R"({"sfxActive": true, "actualLevel": 7, "volume": 1, "name": "Voviv",
            "skinPurchase": [true, false, true], "extra": null})",
        "save.json");
    Progress progress;
    // Set beforehand because the text has no "diamond": the 3 must survive the reading.
    progress.diamond = 3;
    ReadProgress(record, progress);
    // The unread key "extra" is no error, since unknown keys are refused on request.
    EXPECT_TRUE(record.Ok()) << record.FirstError();
    EXPECT_TRUE(progress.sfxActive);
    EXPECT_EQ(progress.actualLevel, 7);
    EXPECT_EQ(progress.diamond, 3);
    EXPECT_EQ(progress.volume, 1.0f) << "a whole number is a fine float";
    EXPECT_EQ(progress.name, "Voviv");
    EXPECT_EQ(progress.skinPurchase, (std::vector<bool>{true, false, true})) << "the file gives the length";
}

TEST(JsonRecord, WrongKindsAreReportedWithFileAndKeyAndLeaveTheField) {
    // Messages give the file, the key and, for an array, the index of the bad element. Scalars are
    // shown by value and containers by kind. 5000000000 is an integer but exceeds the int32_t
    // maximum of 2147483647, so it is out of range and not of the wrong kind.
    const struct {
        const char* text;
        const char* expectedMessage;
    } cases[] = {
        {R"({"sfxActive": 1})", "save.json: sfxActive: expected a boolean, found 1"},
        {R"({"actualLevel": 2.5})", "save.json: actualLevel: expected an integer, found 2.5"},
        {R"({"actualLevel": "3"})", "save.json: actualLevel: expected an integer, found \"3\""},
        {R"({"actualLevel": 5000000000})", "save.json: actualLevel: 5000000000 is out of range"},
        {R"({"actualLevel": -5000000000})", "save.json: actualLevel: -5000000000 is out of range"},
        {R"({"volume": 1e300})", "save.json: volume: 1e+300 is out of range"},
        {R"({"name": ["a"]})", "save.json: name: expected a string, found array"},
        {R"({"skinPurchase": {}})", "save.json: skinPurchase: expected an array, found object"},
        {R"({"skinPurchase": [true, 0]})", "save.json: skinPurchase[1]: expected a boolean, found 0"},
        {R"({"scores": [1, null]})", "save.json: scores[1]: expected an integer, found null"},
    };
    for (const auto& [text, expectedMessage] : cases) {
        JsonRecord record = JsonRecord::Parse(text, "save.json");
        Progress progress;
        ReadProgress(record, progress);
        EXPECT_EQ(record.Errors(), std::vector<std::string>{expectedMessage}) << text;
        EXPECT_EQ(progress.actualLevel, 0) << text;
        // An array is taken whole or not at all: [true, 0] has a good first element, yet the
        // vector keeps its 50 entries.
        EXPECT_EQ(progress.skinPurchase.size(), 50u) << text;
    }
}

// Nested(2) gives "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonRecord, TextThatIsNotOneObjectIsOneErrorAndUnreadable) {
    // The outer object counts as a level itself, so MaxDepth arrays inside it make MaxDepth + 1.
    const std::string cases[] = {
        "{\"a\": ",
        "[1]",
        "",
        "3",
        R"({"a": 5e800})", // beyond a double
        "{\"a\": " + Nested(100000) + "}",
        "{\"a\": " + Nested(JsonRecord::MaxDepth) + "}", // one level too many below the object
    };
    for (const std::string& text : cases) {
        // One case is over 200000 characters long, so failure messages show its first 40.
        const std::string shown = text.substr(0, 40);
        JsonRecord record = JsonRecord::Parse(text, "save.json");
        int value = 4;
        // Reading from an unreadable record leaves the value alone and adds no second error, as
        // the count below shows.
        record.Read("a", value);
        EXPECT_FALSE(record.Readable()) << shown;
        ASSERT_EQ(record.Errors().size(), 1u) << shown;
        EXPECT_EQ(record.FirstError().rfind("save.json: ", 0), 0u) << record.FirstError();
        EXPECT_EQ(value, 4);
    }
}

TEST(JsonRecord, ValuesAsDeepAsAllowedAndKeysOfTheWrongKindLeaveTheTextReadable) {
    // MaxDepth - 1 arrays plus the object reach exactly the allowed depth. In the second text the
    // value is of the wrong kind for an int, which leaves the record readable.
    for (const std::string& text : {"{\"a\": " + Nested(JsonRecord::MaxDepth - 1) + "}", std::string(R"({"a": "x"})")}) {
        JsonRecord record = JsonRecord::Parse(text, "save.json");
        int value = 4;
        record.Read("a", value);
        EXPECT_TRUE(record.Readable()) << text.substr(0, 40);
        EXPECT_EQ(value, 4);
    }
    EXPECT_FALSE(JsonRecord::Load("no such file.json").Readable());
}

TEST(JsonRecord, NestedRecordsNameTheirPathAndUnknownKeysCanBeRefused) {
    JsonRecord record(json::parse(R"({"layers": [{"wave": "sine"}, 3, {"wav": "saw"}], "options": {"x": 1}})"),
                      "coin.json");
    // Skipping an element does not renumber the others: the second record returned is still called
    // layers[2] in its messages.
    std::vector<JsonRecord> layers = record.Records("layers");
    ASSERT_EQ(layers.size(), 2u) << "the element that is no object is reported and skipped";
    for (JsonRecord& layer : layers) {
        std::string wave;
        layer.Read("wave", wave, Presence::Required);
        // Comes after the reads, because a key counts as known once it has been asked for; called
        // first, it would refuse "wave" as well.
        layer.RejectUnknownKeys();
    }
    std::optional<JsonRecord> options = record.Record("options");
    ASSERT_TRUE(options);
    int x = 0;
    options->Read("x", x);
    options->RejectUnknownKeys();
    record.Read("missing", x, Presence::Required);
    record.RejectUnknownKeys();
    EXPECT_EQ(x, 1);
    // The errors of the layers are found in the parent record, in the order they were met. The
    // misspelt "wav" causes two: the required key is missing and the present one is unknown.
    EXPECT_EQ(record.Errors(), (std::vector<std::string>{
                                   "coin.json: layers[1]: expected an object, found 3",
                                   "coin.json: layers[2].wave: missing key",
                                   "coin.json: layers[2].wav: unknown key",
                                   "coin.json: missing: missing key",
                               }));
}

TEST(JsonRecord, SavedRecordsKeepFieldOrderOneKeyPerLine) {
    test::TempDir dir;
    json object;
    // The keys are not in alphabetical order, so a json type that sorted them would fail the
    // comparison below.
    object["sfxActive"] = true;
    object["actualLevel"] = 2;
    object["cardShopList"] = json::array();
    // The byte 0xff is not valid UTF-8. Saving replaces it with U+FFFD, the bytes EF BF BD, rather
    // than failing.
    object["name"] = "bad \xff byte";
    ASSERT_TRUE(JsonRecord::Save(dir / "save.json", object));
    // Keys are indented by four spaces, an empty array stays on its key's line, and the file ends
    // with a line break.
    EXPECT_EQ(test::TempDir::ReadFile(dir / "save.json"),
              "{\n    \"sfxActive\": true,\n    \"actualLevel\": 2,\n    \"cardShopList\": [],\n"
              "    \"name\": \"bad \xEF\xBF\xBD byte\"\n}\n");

    JsonRecord loaded = JsonRecord::Load(dir / "save.json");
    int level = 0;
    loaded.Read("actualLevel", level);
    EXPECT_EQ(level, 2);
    JsonRecord missing = JsonRecord::Load(dir / "none.json");
    // A file that cannot be loaded still gives a record, whose error names the file.
    EXPECT_NE(missing.FirstError().find("none.json"), std::string::npos);
}

} // namespace
