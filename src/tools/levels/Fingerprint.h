#pragma once
// FNV-1a (64 bit) of a level image's RGBA bytes, rows from the bottom, then of its objects file's
// bytes when it has one: any changed pixel or object changes it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Png.h"
#include "tools/levels/LevelSource.h"

namespace levels {

// FNV-1a carried on over more bytes, from FnvBasis for the first.
constexpr uint64_t FnvBasis = 0xcbf29ce484222325ULL;
uint64_t FnvAdd(uint64_t hash, std::string_view bytes);

uint64_t Fingerprint(const eng::Image& image);
uint64_t Fingerprint(const LevelSource& level);
// Sixteen lower-case hex digits, as the catalogue keeps it.
std::string FormatFingerprint(uint64_t fingerprint);
std::optional<uint64_t> ParseFingerprint(const std::string& text);

} // namespace levels
