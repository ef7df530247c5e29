#pragma once
// The death panel's countdown: the time the player has left to choose a way back into the level,
// the clock that ticks while it runs, and what happens when it runs out (the level goes back to its
// first sub-level). The HUD is its holder: these fields are the HUD's own, by the same names.
#include <string>

namespace ui {

class ShownLevel;

class DeathCountdown {
public:
    // How long after the countdown runs out the first sub-level loads.
    static constexpr float ExpiryLoadDelay = 0.4f;

    float afterDeathChooseTime = 0;
    float fixedAfterDeathChooseTime = 0;
    // The countdown may run; a choice of the player, or the win, clears it.
    bool desabledTime = true;
    // The death panel's opening has started the countdown.
    bool activeRessurectionClockTime = false;
    // A rewarded video for a revive is under way: the countdown stands still.
    bool IsAds = false;

    // Full and left: the level's length.
    void SetCountdownLength(float seconds);
    // One frame of the countdown, which runs once the level has ended, while it may run and has been
    // started, unless held (the skip offer on screen) or a video is under way. The clock ticks while
    // it runs. Whether time went by.
    bool StepCountdown(float deltaTime, const ShownLevel* level, bool held);
    // The first time the started countdown is out (while no video is under way), the level leaves
    // for its first sub-level and the clock stops. Acts once until it is refilled.
    void CheckCountdownExpiry(ShownLevel* level);
    void RefillCountdown();
    // Starts or stops the countdown, and the clock with it.
    void SetCountdownRunning(bool value);
    // The clock ticks faster as the time runs out.
    void PitchClock() const;
    // The time left as the panel shows it.
    std::string CountdownText() const;

private:
    bool countdownExpired = false;
};

} // namespace ui
