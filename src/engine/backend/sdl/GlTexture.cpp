/*
 * Uploads RGBA pixels as a 2D texture, with smaller levels when mipmapping is asked for, and binds
 * it to a texture unit for drawing. Construction binds the texture on whichever unit is active and
 * leaves it there.
 */
#include "engine/backend/sdl/GlTexture.h"

#include <epoxy/gl.h>

#include "engine/backend/sdl/MipChain.h"

namespace eng {

GlTexture::GlTexture(int width, int height, const Rgba* pixels, TextureFilter filter)
    : width_(width), height_(height) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    GLint magnify = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    GLint minify = magnify;
    if (filter == TextureFilter::Mipmapped) {
        int level = 0;
        // The full picture is level 0, so the first smaller image becomes level 1.
        for (const Image& below : MipChain::Below(pixels, width, height))
            glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, below.width, below.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         below.pixels.data());
        minify = GL_LINEAR_MIPMAP_LINEAR;
    }
    // This must be set even without mipmaps: OpenGL's default minifying filter expects them, and
    // the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &id_); }

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

} // namespace eng
