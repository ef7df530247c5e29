// The simulator's script: any text is either refused with a message or read into steps the
// simulator can play, every number within its bounds.
#include "FuzzTargets.h"

#include <cmath>

#include "tools/sim/SimScript.h"

namespace fuzz {

int SimScript(const uint8_t* data, size_t size) {
    std::string error;
    const auto steps = sim::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!steps) {
        Require(!error.empty(), "a refused script says why");
        return 0;
    }
    for (const sim::Step& step : *steps) {
        switch (step.kind) {
        case sim::Step::Kind::Swipe:
            Require(std::string_view("UDLR").find(step.swipe) != std::string_view::npos, "a swipe has a direction");
            break;
        case sim::Step::Kind::Tap: Require(!step.path.empty(), "a tap names a control"); break;
        case sim::Step::Kind::Wait:
            Require(std::isfinite(step.seconds) && step.seconds >= 0 && step.seconds <= sim::MaxWaitSeconds,
                    "a wait is within its bounds");
            break;
        }
    }
    return 0;
}

} // namespace fuzz
