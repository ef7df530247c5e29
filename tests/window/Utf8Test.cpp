/*
 * Compares what Utf8::Decode returns with the expected code points, for well-formed text of one to
 * four bytes a character and for broken sequences.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/Utf8.h"

namespace eng {
namespace {

struct Utf8Case {
    const char* name;
    std::string bytes;
    std::u32string decoded;
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.name; }

class Utf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, Decodes) { EXPECT_EQ(Utf8::Decode(GetParam().bytes), GetParam().decoded); }

constexpr char32_t Bad = Utf8::Replacement;

// A rejected sequence gives one replacement for its bytes together: E5 85 at the end of the text
// gives one Bad, not two. The byte that cuts a sequence short isn't swallowed, so the z after E5
// 85 still comes out.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Test,
    ::testing::Values(Utf8Case{"Ascii", "Level 1", U"Level 1"},
                      Utf8Case{"Accents", "Portão", U"Portão"},
                      Utf8Case{"Chinese", "关卡 3", U"关卡 3"},
                      Utf8Case{"FourBytes", "\xF0\x9F\x90\xB7", U"\U0001F437"},
                      Utf8Case{"StrayContinuation", "a\x80z", {U'a', Bad, U'z'}},
                      Utf8Case{"CutAtTheEnd", "ok\xE5\x85", {U'o', U'k', Bad}},
                      Utf8Case{"CutByAnAsciiByte", "\xE5\x85z", {Bad, U'z'}},
                      Utf8Case{"Overlong", "\xE0\x80\xAF", {Bad}},
                      Utf8Case{"Surrogate", "\xED\xA0\x80", {Bad}},
                      Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", {Bad}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace eng
