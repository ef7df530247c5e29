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

// Any token that is none of the three kinds is an error naming the token.
[[nodiscard]] std::optional<std::vector<Step>> ParseScript(std::string_view text, std::string* error = nullptr);

} // namespace sim
