#pragma once
// Where timed sequences keep their coroutine frames: a freed frame is kept for the next sequence
// of the same size class, so that starting sequences in play (a stop, a coin, a blink) does not
// reach the heap once the first of each size has been made. Main thread only, as sequences are.
#include <cstddef>

namespace eng {

class FramePool {
public:
    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
    // Frames kept for reuse, for tests.
    static std::size_t kept();
};

} // namespace eng
