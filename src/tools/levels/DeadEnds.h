#pragma once
// Dead ends: stops from which the level can no longer be won. The stop graph is cut into strongly
// connected components; from inside a component the animal can reach only that component and the
// ones below it, so it can paint only what their slides sweep. A component is a dead end when some
// square is neither paintable from there nor painted on every way into it: arriving with that
// square still unpainted loses the level.
#include <optional>
#include <vector>

#include "tools/levels/StopGraph.h"

namespace levels {

struct DeadEndEntry {
    Cell from;
    Swipe swipe;
};

struct DeadEnd {
    Cell stop;
    // The first swipe, in breadth-first order from the start, that enters the stop's component;
    // none when the animal starts inside it.
    std::optional<DeadEndEntry> entry;
    Cell lostSquare; // a square that can no longer be painted from here
};

// Dead-end stops in stop order.
std::vector<DeadEnd> FindDeadEnds(const StopGraph& graph);

} // namespace levels
