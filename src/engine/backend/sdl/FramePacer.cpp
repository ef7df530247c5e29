/*
 * Spaces frames by sleeping until deadlines one period apart, and measures the time between
 * frames; each job keeps its own time mark.
 */
#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>
#include <thread>

namespace eng {

void FramePacer::Wait(int targetRate, bool vsync, int refreshRate) {
    const Clock::time_point now = Clock::now();
    if (targetRate <= 0 || (vsync && refreshRate > 0 && targetRate >= refreshRate)) {
        next_ = now;
        return;
    }
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetRate));
    // Counting from the last deadline rather than from now keeps small oversleeps from adding up.
    next_ += period;
    // Far behind (a slow frame): start counting again rather than rushing to catch up.
    if (next_ < now - period) next_ = now;
    std::this_thread::sleep_until(next_);
}

float FramePacer::Step(float maxStep) {
    const Clock::time_point now = Clock::now();
    const float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return std::clamp(seconds, 0.0f, maxStep);
}

} // namespace eng
