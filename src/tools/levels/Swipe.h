#pragma once
// The four swipes and their script tokens: U is +Z (up in the level image), R is +X.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/levels/Cell.h"

namespace levels {

enum class Swipe : uint8_t { Up, Down, Right, Left };

inline constexpr std::array<Swipe, 4> AllSwipes{Swipe::Up, Swipe::Down, Swipe::Right, Swipe::Left};

char Token(Swipe swipe);
std::optional<Swipe> SwipeFromToken(char token);
Cell Step(Cell cell, Swipe swipe);

// "U R D", tokens separated by single spaces.
std::string FormatScript(const std::vector<Swipe>& script);
// A script file's text without the white space around it.
std::string Trimmed(std::string_view text);
// Tokens separated by any white space. The simulator's taps and waits ("tap:PATH", "wait:S") are
// passed over: they move nothing on the board (a golden script taps through a level's comic).
// Anything else is an error naming the token.
[[nodiscard]] std::optional<std::vector<Swipe>> ParseScript(std::string_view text, std::string* error = nullptr);

} // namespace levels
