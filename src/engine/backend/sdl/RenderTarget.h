#pragma once
// The offscreen picture a frame is drawn into when a screenshot is wanted. It is then copied to
// the window, and it is what the screenshot reads: its pixels do not depend on the window being
// visible or fitting the screen.
#include "engine/io/Png.h"

namespace eng {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Makes it the drawing target, at this size (re-allocated when the size changed).
    void Bind(int width, int height);
    // Draws straight into the window instead, when no picture of it is wanted: one copy less.
    static void BindWindow(int width, int height);
    void CopyToWindow(int windowWidth, int windowHeight) const;
    // The picture, bottom row first.
    Image Read() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace eng
