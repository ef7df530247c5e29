/*
 * Hashes a level's pixels and objects text into one 64-bit number and converts that number to and
 * from hex text. The level's hash carries on from the image's, so a level with no objects text has
 * the same fingerprint as its image alone.
 */
#include "tools/levels/Fingerprint.h"

#include <charconv>

namespace levels {

uint64_t FnvAdd(uint64_t hash, std::string_view bytes) {
    for (const char byte : bytes) {
        // Without the cast a negative char would be sign-extended and flip the upper bits as well.
        hash ^= static_cast<uint8_t>(byte);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

uint64_t Fingerprint(const eng::Image& image) {
    static_assert(sizeof(eng::Rgba) == 4, "pixels are packed RGBA bytes");
    return FnvAdd(FnvBasis, std::string_view(reinterpret_cast<const char*>(image.pixels.data()),
                                             image.pixels.size() * sizeof(eng::Rgba)));
}

uint64_t Fingerprint(const LevelSource& level) { return FnvAdd(Fingerprint(level.image), level.objects); }

std::string FormatFingerprint(uint64_t fingerprint) {
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, fingerprint >>= 4) {
        text[i] = "0123456789abcdef"[fingerprint & 0xf];
    }
    return text;
}

std::optional<uint64_t> ParseFingerprint(const std::string& text) {
    uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 16);
    // The length test refuses shortened forms, and the pointer test refuses trailing characters.
    if (text.size() != 16 || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace levels
