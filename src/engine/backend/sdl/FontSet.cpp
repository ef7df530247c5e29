/*
 * Picks the font that draws a text and opens it on demand. For asks Open for a Latin face, checks
 * with Covers that it has the text's characters, and otherwise turns to the CJK face. Opened fonts
 * stay in their face's map until the set is destroyed, so a pointer from For must not outlive the
 * set or be closed by the caller.
 */
#include "engine/backend/sdl/FontSet.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

#include "engine/backend/sdl/FontLocator.h"
#include "engine/backend/sdl/Utf8.h"
#include "engine/device/Log.h"

namespace eng {

FontSet::FontSet(const std::filesystem::path& cjkFont) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("no font engine: ") + TTF_GetError());
    latin_.file = FontLocator::Latin(false);
    latinBold_.file = FontLocator::Latin(true);
    latinBold_.hasBoldFile = !latinBold_.file.empty();
    // The regular file stands in for the bold one; hasBoldFile stays false, which makes Open
    // thicken it.
    if (!latinBold_.hasBoldFile) latinBold_.file = latin_.file;
    cjk_.file = cjkFont.empty() ? FontLocator::Cjk() : cjkFont;
    if (latin_.file.empty()) Log::Warning("no Latin font found: install fonts-dejavu-core");
    if (cjk_.file.empty()) Log::Warning("no Chinese font found: install fonts-wqy-microhei");
}

FontSet::~FontSet() {
    // The fonts are closed before TTF_Quit, as they must not be closed once the library has shut
    // down.
    for (Face* face : {&latin_, &latinBold_, &cjk_})
        for (auto& [key, font] : face->opened) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* FontSet::Open(Face& face, int pixelSize, bool bold) {
    if (face.file.empty() || face.failed) return nullptr;
    // The style is set on the font itself, so size 24 regular and size 24 bold are two entries
    // even when they come from one file.
    auto key = std::make_pair(pixelSize, bold);
    auto found = face.opened.find(key);
    if (found != face.opened.end()) return found->second;
    TTF_Font* font = TTF_OpenFont(face.file.c_str(), pixelSize);
    if (!font) {
        // Said once per face: a font file that does not open will not open at another size either.
        Log::Warning("cannot open the font " + face.file.string() + ": " + TTF_GetError());
        face.failed = true;
        return nullptr;
    }
    if (bold && !face.hasBoldFile) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    face.opened.emplace(key, font);
    return font;
}

// Spaces and control characters are not looked up, so a line break does not push a Latin text to
// the CJK font. An empty text counts as covered.
bool FontSet::Covers(TTF_Font* font, std::u32string_view text) {
    for (char32_t c : text)
        if (c > U' ' && !TTF_GlyphIsProvided32(font, static_cast<Uint32>(c))) return false;
    return true;
}

TTF_Font* FontSet::For(std::string_view text, int pixelSize, bool bold) {
    pixelSize = std::max(pixelSize, 1);
    TTF_Font* latin = bold ? Open(latinBold_, pixelSize, true) : Open(latin_, pixelSize, false);
    if (latin && Covers(latin, Utf8::Decode(text))) return latin;
    TTF_Font* cjk = Open(cjk_, pixelSize, bold);
    // Without a CJK font the Latin one is still used, though it lacks some of the characters; null
    // is left for when neither opens.
    return cjk ? cjk : latin;
}

} // namespace eng
