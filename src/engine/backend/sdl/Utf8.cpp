#include "engine/backend/sdl/Utf8.h"

namespace eng {

namespace {

// Length of the sequence a lead byte starts, 0 for a byte that cannot lead.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool Acceptable(char32_t c, int length) {
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    return c >= Smallest[length] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
}

} // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string out;
    size_t i = 0;
    while (i < text.size()) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = SequenceLength(lead);
        if (length == 0) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        size_t taken = 1;
        for (; taken < static_cast<size_t>(length) && i + taken < text.size(); ++taken) {
            auto next = static_cast<unsigned char>(text[i + taken]);
            if ((next & 0xC0) != 0x80) break;
            c = (c << 6) | (next & 0x3F);
        }
        // A cut or malformed sequence is one replacement for all the bytes it took.
        bool whole = taken == static_cast<size_t>(length);
        out.push_back(whole && Acceptable(c, length) ? c : Replacement);
        i += taken;
    }
    return out;
}

} // namespace eng
