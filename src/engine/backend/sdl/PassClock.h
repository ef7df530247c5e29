#pragma once
// The share of a frame's drawing each pass takes, for --stats: a mark waits until the card has
// done what was asked before it, so a pass is timed with its own work and nothing else's.
#include <chrono>

#include "engine/backend/sdl/FrameStats.h"

namespace eng {

class PassClock {
public:
    FrameStats shadows, scene, interface;

    void Start();
    // The time since the last mark (or the start) goes to `pass`.
    void Mark(FrameStats& pass);

private:
    std::chrono::steady_clock::time_point last_;
};

} // namespace eng
