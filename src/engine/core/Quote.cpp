/*
 * Wraps a text in single quotes and escapes its control bytes, backslashes and quotes, so that the
 * end of the name stays clear.
 */
#include "engine/core/Quote.h"

namespace eng {

std::string Quoted(std::string_view text) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out = "'";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        default:
            // Bytes from 0x80 up pass unchanged, which keeps UTF-8 names readable; 0x1b becomes
            // \x1b.
            if (byte < 0x20 || byte == 0x7f) {
                out += "\\x";
                out += Hex[byte >> 4];
                out += Hex[byte & 0xf];
            } else {
                out += c;
            }
        }
    }
    return out + "'";
}

} // namespace eng
