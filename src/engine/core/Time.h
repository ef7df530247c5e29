/*
 * Keeps one clock for the whole program in static fields and picks the view a reader gets. While
 * inFixedStep_ is set, deltaTime and time answer with the fixed step's values, so the same
 * component code works in both phases.
 */
#pragma once
// Game time as the components see it. The engine advances it; nothing else writes it.
#include <cstdint>

namespace eng {

class Time {
public:
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float seconds) { fixedDeltaTime_ = seconds; }
    // With time_ at 1.013 and fixedTime_ at 1.0, this gives 1.0 inside a fixed step and 1.013
    // outside.
    static double time() { return inFixedStep_ ? fixedTime_ : time_; }
    static double fixedTime() { return fixedTime_; }
    static uint64_t frameCount() { return frameCount_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static bool inFixedStep() { return inFixedStep_; }

private:
    friend class Engine;
    static void Reset();
    static inline float deltaTime_ = 0;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline double time_ = 0;
    static inline double fixedTime_ = 0;
    static inline uint64_t frameCount_ = 0;
    static inline int targetFrameRate_ = -1;
    static inline bool inFixedStep_ = false;
};

} // namespace eng
