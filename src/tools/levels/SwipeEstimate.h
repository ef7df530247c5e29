#pragma once
// An estimate the searches steer by: the swipes still needed from a stop with some paint groups
// painted, never above the truth.
#include <cstdint>

namespace levels {

class SwipeEstimate {
public:
    static constexpr int Unreachable = 0x7fff;

    virtual ~SwipeEstimate() = default;
    // Unreachable when the level can no longer be won from the state.
    virtual int Evaluate(int stop, const uint64_t* painted) const = 0;
};

} // namespace levels
