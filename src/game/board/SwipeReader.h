#pragma once
// Reads the animal's swipes from the touch list. One finger steers at a time, and each frame its
// step from the frame before is judged on its own, so a slide starts in the first frame in which the
// finger travels fast enough: at least the dead zone (scaled to the frame time) and within about
// 25.8 degrees of an axis. A key swipe reaches the game as a finger the window moves, and is read
// the same way.
#include <optional>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace board {

class SwipeReader {
public:
    eng::Vec2 currentTouchPosition{0, 0};
    eng::Vec2 previousTouchPosition{0, 0};
    bool isSwiping = false;
    std::optional<int> swipeFingerId;
    float swipeDeadzone = 0.5f;

    struct Step {
        eng::Vec2 direction; // length 1, or zero for no step
        float length;
    };

    // Follows the tracked finger through this frame's touches, or picks the first touch when none is
    // tracked. True when the tracked finger moved, so that its step is ready to judge.
    bool TrackFinger(const std::vector<eng::Touch>& touches);
    // The tracked finger's latest step.
    Step LatestStep() const;
    // The latest step of a frame of frameTime seconds: empty when it is shorter than the dead zone,
    // else the move code of the axis it follows (MoveCode::None when it is off every axis).
    std::optional<int> Judge(float frameTime) const;
    // The move code of the axis within the cone of which a unit direction lies, MoveCode::None when
    // it is off every axis.
    static int AxisOf(eng::Vec2 direction);
};

} // namespace board
