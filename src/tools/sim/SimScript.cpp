/*
 * Splits a script at white space and turns each token into a Step, stopping at the first bad one.
 * An empty script gives an empty list, not an error.
 */
#include "tools/sim/SimScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Quote.h"

namespace sim {

namespace {
bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

std::optional<Step> ParseToken(const std::string& token, std::string* why) {
    Step step;
    if (token.size() == 1 && std::string_view("UDLR").find(token[0]) != std::string_view::npos) {
        step.swipe = token[0];
        return step;
    }
    // A bare "tap:" has no path and falls through to the error.
    if (StartsWith(token, "tap:") && token.size() > 4) {
        step.kind = Step::Kind::Tap;
        step.path = token.substr(4);
        return step;
    }
    if (StartsWith(token, "wait:")) {
        const char* first = token.data() + 5;
        const char* last = token.data() + token.size();
        float seconds = 0;
        auto [end, ec] = std::from_chars(first, last, seconds);
        // The end test refuses trailing text, as in "1.5s". NaN needs the finite test, because it
        // would pass both range comparisons.
        if (ec != std::errc() || end != last || !std::isfinite(seconds) || seconds < 0 || seconds > MaxWaitSeconds) {
            *why = "a wait takes from 0 to " + std::to_string(static_cast<int>(MaxWaitSeconds)) + " seconds";
            return std::nullopt;
        }
        step.kind = Step::Kind::Wait;
        step.seconds = seconds;
        return step;
    }
    return std::nullopt;
}
} // namespace

std::optional<std::vector<Step>> ParseScript(std::string_view text, std::string* error) {
    std::vector<Step> steps;
    std::istringstream in{std::string(text)};
    std::string token;
    while (in >> token) {
        // The general reason, which ParseToken replaces when a wait has a bad number. It is set
        // afresh for each token.
        std::string why = "expected U, D, L, R, tap:PATH or wait:SECONDS";
        auto step = ParseToken(token, &why);
        if (!step) {
            if (error) *error = "unknown script token " + eng::Quoted(token) + " (" + why + ")";
            return std::nullopt;
        }
        steps.push_back(*step);
    }
    return steps;
}

} // namespace sim
