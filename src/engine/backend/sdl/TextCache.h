#pragma once
// Pictures of texts, white on transparent (the text's colour tints them when drawn). A text is
// drawn once and kept while it keeps being shown; a picture unused for a frame is let go.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/backend/sdl/GlTexture.h"
#include "engine/core/Math.h"

struct SDL_Surface;

namespace eng {

class FontSet;
struct UiItem;

enum class TextJustify { Left, Centre, Right };

class TextCache {
public:
    explicit TextCache(FontSet& fonts) : fonts_(fonts) {}

    // Lines longer than wrapWidth pixels are broken at spaces (0: never). Null for an empty text
    // or when there is no font.
    const GlTexture* Get(const std::string& text, int pixelSize, bool bold, int wrapWidth, TextJustify justify);
    // The size in pixels of the picture Get would give (zero when it gives none), without drawing it
    // for the screen.
    Vec2 Measure(const std::string& text, int pixelSize, bool bold, int wrapWidth);
    // The size a label is drawn at: its own, or for best fit the largest from pixelSize down to
    // smallestPixelSize at which it fits its rectangle (the smallest when none does): on one line
    // in a rectangle lower than two lines take, else wrapped at its width with no word broken.
    int DrawnSize(const UiItem& label);
    // In font sizes, the height two lines of text take.
    static constexpr float TwoLines = 2.4f;
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    using Key = std::tuple<std::string, int, bool, int, TextJustify>;
    struct Entry {
        std::unique_ptr<GlTexture> texture;
        bool used = true;
    };
    std::unique_ptr<GlTexture> Draw(const Key& key);
    // The text white on transparent, or null; the caller frees it.
    SDL_Surface* Render(const Key& key);

    bool Fits(const std::string& text, int pixelSize, bool bold, Vec2 box);

    FontSet& fonts_;
    std::map<Key, Entry> entries_;
    // Best-fit sizes worked out, by text, largest and smallest size, weight and box; let go with
    // the pictures when unused for a frame.
    using FitKey = std::tuple<std::string, int, int, bool, float, float>;
    struct Fit {
        int size;
        bool used = true;
    };
    std::map<FitKey, Fit> fitted_;
};

} // namespace eng
