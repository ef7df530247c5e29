/*
 * Puts the shared clock back to the values it starts with.
 */
#include "engine/core/Time.h"

namespace eng {

void Time::Reset() {
    deltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    time_ = 0;
    fixedTime_ = 0;
    frameCount_ = 0;
    targetFrameRate_ = -1;
    inFixedStep_ = false;
}

} // namespace eng
