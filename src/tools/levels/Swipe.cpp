/*
 * Converts swipes to and from their one-letter tokens, and whole scripts to and from text. Token
 * holds the letters and SwipeFromToken searches it, so both directions agree by construction. Step
 * turns a swipe into a move of one cell.
 */
#include "tools/levels/Swipe.h"

#include <cctype>

namespace levels {

char Token(Swipe swipe) {
    switch (swipe) {
    case Swipe::Up: return 'U';
    case Swipe::Down: return 'D';
    case Swipe::Right: return 'R';
    case Swipe::Left: return 'L';
    }
    // Reached only by a value outside the four enumerators.
    return '?';
}

std::optional<Swipe> SwipeFromToken(char token) {
    for (Swipe swipe : AllSwipes) {
        if (Token(swipe) == token) {
            return swipe;
        }
    }
    return std::nullopt;
}

Cell Step(Cell cell, Swipe swipe) {
    switch (swipe) {
    case Swipe::Up: return {cell.x, cell.z + 1};
    case Swipe::Down: return {cell.x, cell.z - 1};
    case Swipe::Right: return {cell.x + 1, cell.z};
    case Swipe::Left: return {cell.x - 1, cell.z};
    }
    return cell;
}

std::string FormatScript(const std::vector<Swipe>& script) {
    std::string text;
    for (Swipe swipe : script) {
        if (!text.empty()) {
            text += ' ';
        }
        text += Token(swipe);
    }
    return text;
}

// Empty or blank text gives an empty script, not an error. Case matters and letters may not be run
// together: "U R" gives two swipes, while "u" and "UR" are both refused.
std::optional<std::vector<Swipe>> ParseScript(std::string_view text, std::string* error) {
    std::vector<Swipe> script;
    size_t i = 0;
    while (i < text.size()) {
        // The cast is needed because isspace is undefined for negative char values, which bytes
        // above 127 can be.
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        const std::string_view token = text.substr(i, end - i);
        if (token.starts_with("tap:") || token.starts_with("wait:")) {
            i = end;
            continue;
        }
        const std::optional<Swipe> swipe = token.size() == 1 ? SwipeFromToken(token[0]) : std::nullopt;
        if (!swipe) {
            if (error) {
                *error = "'" + std::string(token) + "' is not a swipe (U, D, L or R)";
            }
            return std::nullopt;
        }
        script.push_back(*swipe);
        i = end;
    }
    return script;
}

std::string Trimmed(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    const size_t first = text.find_first_not_of(Space);
    if (first == std::string_view::npos) return {};
    // For " U R\n" first is 1 and the last kept character is at 3, so the length is 3 - 1 + 1 = 3.
    return std::string(text.substr(first, text.find_last_not_of(Space) - first + 1));
}

} // namespace levels
