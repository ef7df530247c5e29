#pragma once
// Code points of UTF-8 text, for choosing the font that has every glyph of a label.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;
    // Malformed bytes (stray continuations, cut sequences, overlong forms, surrogates) each read as
    // the replacement character, so bad text still shows where it is wrong.
    static std::u32string Decode(std::string_view text);
};

} // namespace eng
