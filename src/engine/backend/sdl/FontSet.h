#pragma once
// The interface's fonts, opened at each pixel size as it is asked for. A text is drawn with the
// Latin font unless that font lacks one of its characters; then the CJK font draws all of it.
#include <filesystem>
#include <map>
#include <string_view>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontSet {
public:
    // cjkFont: a file to use for Chinese texts instead of the font fontconfig finds.
    explicit FontSet(const std::filesystem::path& cjkFont = {});
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Null when the machine has no usable font (the interface then shows no text).
    TTF_Font* For(std::string_view text, int pixelSize, bool bold);
    const std::filesystem::path& latinFile() const { return latin_.file; }
    const std::filesystem::path& cjkFile() const { return cjk_.file; }

private:
    struct Face {
        std::filesystem::path file;
        bool hasBoldFile = false; // else bold is drawn by thickening the regular glyphs
        std::map<std::pair<int, bool>, TTF_Font*> opened;
        bool failed = false;
    };
    TTF_Font* Open(Face& face, int pixelSize, bool bold);
    static bool Covers(TTF_Font* font, std::u32string_view text);

    Face latin_, latinBold_, cjk_;
};

} // namespace eng
