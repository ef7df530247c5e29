#pragma once
// The simulator's script: swipes (U D L R), taps on interface controls by object path
// ("tap:Canvas/WinHud/btNext") and waits in game time ("wait:1.5"), separated by white space.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct Step {
    enum class Kind { Swipe, Tap, Wait };
    Kind kind = Kind::Swipe;
    char swipe = 'U';    // U D L R
    std::string path;    // Tap
    float seconds = 0;   // Wait
};

// Longer than any level needs, and short enough that its frames stay countable at any frame time.
constexpr float MaxWaitSeconds = 600;

// Any token that is none of the three kinds, or a wait that is not a number of seconds from 0 to
// MaxWaitSeconds, is an error naming the token.
[[nodiscard]] std::optional<std::vector<Step>> ParseScript(std::string_view text, std::string* error = nullptr);

} // namespace sim
