#pragma once
// An RGBA texture. Rows run from the bottom up, as in eng::Image and as OpenGL samples them.
#include "engine/io/Png.h"

namespace eng {

// Mipmapped for pictures drawn at any size, Linear for text drawn near its own size, Nearest for
// pixel-exact art.
enum class TextureFilter { Nearest, Linear, Mipmapped };

class GlTexture {
public:
    GlTexture(int width, int height, const Rgba* pixels, TextureFilter filter);
    explicit GlTexture(const Image& image, TextureFilter filter = TextureFilter::Mipmapped)
        : GlTexture(image.width, image.height, image.pixels.data(), filter) {}
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Bind(int unit) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace eng
