/*
 * Turns texts into white textures through SDL_ttf and works out the size at which a best-fit label
 * goes into its box. Get and DrawnSize look their answer up by everything it depends on, compute
 * it only on a miss and mark it as used. EndFrame drops what was not asked for since the call
 * before, so a texture pointer from Get must not be kept past it.
 */
#include "engine/backend/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <sstream>
#include <vector>

#include "engine/backend/sdl/FontSet.h"
#include "engine/backend/sdl/UiDrawList.h"

namespace eng {

namespace {

int WrapAlign(TextJustify justify) {
    switch (justify) {
    case TextJustify::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextJustify::Centre: return TTF_WRAPPED_ALIGN_CENTER;
    case TextJustify::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

} // namespace

const GlTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold, int wrapWidth,
                                TextJustify justify) {
    if (text.empty()) return nullptr;
    Key key{text, pixelSize, bold, wrapWidth, justify};
    auto found = entries_.find(key);
    // A failed drawing is kept as a null texture, so it is not tried again while the text keeps
    // being asked for.
    if (found == entries_.end()) found = entries_.emplace(key, Entry{Draw(key)}).first;
    found->second.used = true;
    return found->second.texture.get();
}

Vec2 TextCache::Measure(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    if (text.empty()) return {0, 0};
    SDL_Surface* drawn = Render({text, pixelSize, bold, wrapWidth, TextJustify::Left});
    if (!drawn) return {0, 0};
    const Vec2 size(drawn->w, drawn->h);
    SDL_FreeSurface(drawn);
    return size;
}

SDL_Surface* TextCache::Render(const Key& key) {
    const auto& [text, pixelSize, bold, wrapWidth, justify] = key;
    TTF_Font* font = fonts_.For(text, pixelSize, bold);
    if (!font) return nullptr;
    // The alignment is a setting of the font, which other texts may share, so it is set before
    // each rendering.
    TTF_SetFontWrappedAlign(font, WrapAlign(justify));
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
}

std::unique_ptr<GlTexture> TextCache::Draw(const Key& key) {
    SDL_Surface* drawn = Render(key);
    if (!drawn) return nullptr;
    // ABGR8888 lies in memory as R, G, B, A: the order of Rgba.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    std::vector<Rgba> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    for (int row = 0; row < rgba->h; ++row) {
        // The pitch is in bytes and may include padding, hence the step of pitch / 4 pixels per
        // row. SDL's first row is the top one and OpenGL's the bottom one: of three rows, row 0
        // lands in row 2.
        const auto* source = static_cast<const Rgba*>(rgba->pixels) + static_cast<size_t>(row) * (rgba->pitch / 4);
        std::copy(source, source + rgba->w, pixels.begin() + static_cast<ptrdiff_t>(rgba->h - 1 - row) * rgba->w);
    }
    auto texture = std::make_unique<GlTexture>(rgba->w, rgba->h, pixels.data(), TextureFilter::Linear);
    SDL_FreeSurface(rgba);
    return texture;
}

int TextCache::DrawnSize(const UiItem& label) {
    if (label.smallestPixelSize <= 0 || label.text.empty()) return label.pixelSize;
    const FitKey key{label.text, label.pixelSize, label.smallestPixelSize, label.bold, label.rect.size.x, label.rect.size.y};
    auto found = fitted_.find(key);
    if (found == fitted_.end()) {
        // Each try renders the text again, which makes the result worth keeping.
        int size = label.pixelSize;
        while (size > label.smallestPixelSize && !Fits(label.text, size, label.bold, label.rect.size)) --size;
        found = fitted_.emplace(key, Fit{size}).first;
    }
    found->second.used = true;
    return found->second.size;
}

bool TextCache::Fits(const std::string& text, int pixelSize, bool bold, Vec2 box) {
    // A box 60 pixels high wraps at size 24, which needs 57.6, but takes one line at size 30,
    // which needs 72.
    const bool twoLines = box.y >= TwoLines * static_cast<float>(pixelSize);
    const Vec2 whole = Measure(text, pixelSize, bold, twoLines ? static_cast<int>(std::max(box.x, 0.0f)) : 0);
    if (whole.x > box.x || whole.y > box.y) return false;
    std::istringstream words(text);
    // Wrapping can split a word that is too wide and still stay inside the box, so each word is
    // also measured alone.
    for (std::string word; words >> word;)
        if (Measure(word, pixelSize, bold, 0).x > box.x) return false;
    return true;
}

void TextCache::EndFrame() {
    // Unused entries go before the marks are cleared; the other way round everything would be
    // dropped.
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.used; });
    for (auto& [key, entry] : entries_) entry.used = false;
    std::erase_if(fitted_, [](const auto& fit) { return !fit.second.used; });
    for (auto& [key, fit] : fitted_) fit.used = false;
}

} // namespace eng
