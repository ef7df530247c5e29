#pragma once
// Where the interface's fonts are on this machine: DejaVu Sans for Latin text, a font that covers
// Chinese for the Chinese texts. Found through fontconfig, with the Debian paths as a fallback.
#include <filesystem>
#include <string>

namespace eng {

class FontLocator {
public:
    // Empty when the machine has no such font.
    static std::filesystem::path Latin(bool bold);
    static std::filesystem::path Cjk();
    // A fontconfig pattern ("DejaVu Sans:bold", ":lang=zh-cn"); only a match that covers the
    // pattern's language counts when it names one.
    static std::filesystem::path Match(const std::string& pattern);
};

} // namespace eng
