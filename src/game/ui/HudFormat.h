#pragma once
// How the HUD writes its numbers and words: the countdown, the ticking clock's pitch, the
// developer overlay's times, the time competition's clock and the exit question.
#include <optional>
#include <string>

namespace ui {

struct HudFormat {
    // Whole seconds left, nearest, at least two digits: 7.6 s is "08". Never below "00".
    static std::string Countdown(float secondsLeft);
    // The clock ticks faster as the time runs out; nothing between 3 and 4 s and above 8 s.
    static std::optional<float> ClockPitch(float secondsLeft);
    // "mm:ss" of a time in seconds; hours are not shown.
    static std::string OverlayTime(float seconds);
    // "+s.hh": the seconds part without leading zero and two digits of hundredths.
    static std::string OverlayDifference(float seconds);
    // "mm:ss" of the time competition: whole minutes with a leading zero below 10 and no limit
    // above; the seconds to the nearest whole, at least two digits. 3 min 7.6 s is "03:08".
    static std::string CompetitionClock(float minute, float seconds);
};

} // namespace ui
