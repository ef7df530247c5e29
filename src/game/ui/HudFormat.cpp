#include "game/ui/HudFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Math.h"

namespace ui {

namespace {

struct PitchStep {
    float above, upTo; // the step holds for above < t <= upTo
    float pitch;
};

// Between 3 and 4 s, and above 8 s, no step holds and the pitch stays as it was.
constexpr std::array<PitchStep, 6> PitchSteps{{
    {7, 8, 1.1f}, {6, 7, 1.2f}, {5, 6, 1.3f}, {4, 5, 1.4f}, {2, 3, 1.5f},
    {-std::numeric_limits<float>::infinity(), 2, 1.7f},
}};

std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

std::string HudFormat::Countdown(float secondsLeft) {
    return TwoDigits(std::max(0, static_cast<int>(eng::RoundHalfEven(secondsLeft))));
}

std::optional<float> HudFormat::ClockPitch(float secondsLeft) {
    for (const PitchStep& step : PitchSteps)
        if (secondsLeft > step.above && secondsLeft <= step.upTo) return step.pitch;
    return std::nullopt;
}

std::string HudFormat::OverlayTime(float seconds) {
    const int whole = static_cast<int>(seconds);
    return TwoDigits(whole / 60 % 60) + ":" + TwoDigits(whole % 60);
}

std::string HudFormat::OverlayDifference(float seconds) {
    // Rounded, not cut: the overlay's times are sums of physics steps and carry float noise.
    const long hundredths = std::lround(seconds * 100.0f);
    return "+" + std::to_string(hundredths / 100 % 60) + "." + TwoDigits(static_cast<int>(hundredths % 100));
}

std::string HudFormat::CompetitionClock(float minute, float seconds) {
    const long minutes = std::lround(minute);
    return (minutes <= 9 ? "0" : "") + std::to_string(minutes) + ":" +
           TwoDigits(static_cast<int>(eng::RoundHalfEven(seconds)));
}

} // namespace ui
