/*
 * Times passes by draining the card with glFinish before each reading of a steady clock; Start
 * must come before the first Mark.
 */
#include "engine/backend/sdl/PassClock.h"

#include <epoxy/gl.h>

namespace eng {

void PassClock::Start() {
    glFinish();
    last_ = std::chrono::steady_clock::now();
}

void PassClock::Mark(FrameStats& pass) {
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    pass.Add(std::chrono::duration<double, std::milli>(now - last_).count());
    last_ = now;
}

} // namespace eng
