#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/JsonReader.h"

namespace test {
namespace {

// Equal trees of equal kinds: the library counts 1, 1u and 1.0 as equal, a field reader does not.
bool SameTree(const eng::Json& a, const eng::Json& b) {
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !SameTree(*ia, *ib)) return false;
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameTree(a[i], b[i])) return false;
        return true;
    }
    if (a.is_number_float()) return std::signbit(a.get<double>()) == std::signbit(b.get<double>()) && a == b;
    return a == b;
}

// What the reader may do with a text: read it to the library's tree, or leave it to the library's
// parser; it never reads a text the library refuses.
::testing::AssertionResult ReadsAsTheLibrary(const std::string& text) {
    const std::optional<eng::Json> quick = eng::JsonReader::Read(text);
    if (!quick) return ::testing::AssertionSuccess();
    try {
        const eng::Json full = eng::Json::parse(text);
        if (SameTree(*quick, full)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "read " << quick->dump() << ", the library reads " << full.dump();
    } catch (const eng::Json::exception& e) {
        return ::testing::AssertionFailure() << "read " << quick->dump() << " where the library refuses: " << e.what();
    }
}

struct ReadCase {
    const char* text;
    bool quick; // read by the reader itself, not left to the library
};

const ReadCase ReadCases[] = {
    {R"({"name": "Tile", "layer": 8, "static": true, "none": null, "position": [1, -0.5, 2e3]})", true},
    {" \t\r\n{ } ", true},
    {"[]", true},
    {"[[[]], {}, [{}]]", true},
    {"42", true},
    {R"("a root text")", true},
    {R"({"a": 1, "a": 2})", true},
    {R"(["\" \\ \/ \b \f \n \r \t"])", true},
    {"[\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x90\xB7\"]", true},
    {"[0, -0, 18446744073709551615, -9223372036854775808, 0.5, -0.0, 1E5, 1e+2, 1.25e-3, 7e-310]", true},
    {"[\"\x7F\"]", true},
    // left to the library, which reads them
    {"\xEF\xBB\xBF{}", false},
    {R"(["\u00e9"])", false},
    {"[18446744073709551616, -9223372036854775809]", false},
    // refused by both
    {"", false},
    {"{", false},
    {"[1,]", false},
    {R"({"a": 1,})", false},
    {R"({"a" 1})", false},
    {"{1: 2}", false},
    {"[01]", false},
    {"[1.]", false},
    {"[.5]", false},
    {"[-]", false},
    {"[1e]", false},
    {"[1e999]", false},
    {"[tru]", false},
    {"[nul]", false},
    {"[True]", false},
    {"[1] 2", false},
    {R"(["open)", false},
    {R"(["\x"])", false},
    {"[\"\x01\"]", false},
    {"[\"\xC0\x80\"]", false},         // overlong
    {"[\"\xED\xA0\x80\"]", false},     // a surrogate
    {"[\"\xF4\x90\x80\x80\"]", false}, // above U+10FFFF
    {"[\"\xE2\x82\"]", false},         // cut short
    {"[\"\x80\"]", false},
};

TEST(JsonReader, ReadsContentAsTheLibraryDoesAndLeavesTheRestToIt) {
    for (const ReadCase& c : ReadCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(eng::JsonReader::Read(c.text).has_value(), c.quick);
        EXPECT_TRUE(ReadsAsTheLibrary(c.text));
    }
}

TEST(JsonReader, LeavesVeryDeepNestingToTheLibrary) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(eng::JsonReader::Read(nested(100)).has_value());
    EXPECT_FALSE(eng::JsonReader::Read(nested(100000)).has_value());
    EXPECT_TRUE(ReadsAsTheLibrary(nested(100)));
}

// Every text one edit away from well-formed content: a byte dropped, or replaced by a byte that
// means something in JSON.
TEST(JsonReader, NeverReadsWhatTheLibraryRefusesOrReadsOtherwise) {
    const std::string texts[] = {
        R"({"objects": [{"name": "Wall", "tag": "Wall", "active": false, "children": [],)"
        R"( "components": {"T": {"n": -12, "f": 0.25e1, "s": "a\"b", "l": [true, null, 9]}}}]})",
        "[\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\xB7\", 18446744073709551615, -0, 1E-2]",
    };
    const std::string bytes = "{}[]\":,\\-+.0123456789eEtrufalsn \x01\x7F\x80\xBF\xC3\xED\xF4\xFF";
    for (const std::string& text : texts) {
        ASSERT_TRUE(ReadsAsTheLibrary(text));
        for (size_t i = 0; i < text.size(); ++i) {
            ASSERT_TRUE(ReadsAsTheLibrary(std::string(text).erase(i, 1))) << "without byte " << i;
            for (char b : bytes) {
                std::string edited = text;
                edited[i] = b;
                ASSERT_TRUE(ReadsAsTheLibrary(edited)) << "byte " << i << " made " << static_cast<int>(b);
            }
        }
    }
}

} // namespace
} // namespace test
