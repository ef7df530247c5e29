#pragma once
// Keeps frames to the game's target rate. When the display's vertical sync already holds the
// swaps to that rate or slower, it leaves the waiting to the swap.
#include <chrono>

namespace eng {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // targetRate <= 0: as fast as the display allows. refreshRate: the display's, 0 when unknown.
    void Wait(int targetRate, bool vsync, int refreshRate);
    // Seconds since the previous call, kept within 0..maxStep so a stall (a dragged window, a
    // debugger) does not throw the game forward.
    float Step(float maxStep);

private:
    Clock::time_point next_ = Clock::now();
    Clock::time_point last_ = Clock::now();
};

} // namespace eng
