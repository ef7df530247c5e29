/*
 * Owns an offscreen framebuffer with a colour and a depth renderbuffer, allocated on the first
 * Bind and kept until the size changes or the object goes. A frame is drawn after Bind, then taken
 * out with CopyToWindow or Read, which both use the size Bind stored. The destructor calls OpenGL,
 * so the context must still be current at that point.
 */
#include "engine/backend/sdl/RenderTarget.h"

#include <epoxy/gl.h>

#include <stdexcept>

namespace eng {

RenderTarget::~RenderTarget() { Release(); }

// OpenGL ignores the name 0 when deleting, so this also serves a target that was never bound; the
// zeroed names make the next Bind allocate.
void RenderTarget::Release() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colour_);
    glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
}

void RenderTarget::Bind(int width, int height) {
    if (framebuffer_ == 0 || width != width_ || height != height_) {
        Release();
        width_ = width;
        height_ = height;
        glGenRenderbuffers(1, &colour_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("the offscreen picture cannot be drawn into");
    }
    // Done even when nothing was allocated, since the window may have been bound in the meantime.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void RenderTarget::BindWindow(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

void RenderTarget::CopyToWindow(int windowWidth, int windowHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Linear filtering is allowed for colour alone; it smooths the copy when the window differs in
    // size from the picture.
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image RenderTarget::Read() const {
    Image image;
    image.width = width_;
    image.height = height_;
    image.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // The picture has no transparency; what the window shows is opaque.
    for (Rgba& p : image.pixels) p.a = 255;
    return image;
}

} // namespace eng
