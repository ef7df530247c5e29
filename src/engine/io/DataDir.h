#pragma once
// The persistent data directory: $XDG_DATA_HOME/mudslide, else ~/.local/share/mudslide, unless a
// program was told otherwise (--data-dir).
#include <filesystem>
#include <optional>

namespace eng {

class DataDir {
public:
    // The directory, created when missing. A directory that cannot be created is logged; the writes
    // into it then fail with their own reasons.
    static std::filesystem::path Path();
    static void SetOverride(std::optional<std::filesystem::path> dir);
    // Where the directory lies for these environment values (either may be null); a relative
    // XDG_DATA_HOME is ignored, as the base directory rules ask.
    static std::filesystem::path DefaultFor(const char* xdgDataHome, const char* home);
};

} // namespace eng
