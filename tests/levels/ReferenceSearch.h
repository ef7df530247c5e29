#pragma once
// Plain breadth-first search over stops and painted squares: slow, obviously right, for checking
// the solver and its parts against.
#include "tools/levels/StopGraph.h"

namespace levels::test {

// The fewest swipes that paint every square, or -1 when no script does.
int ReferenceMinimum(const StopGraph& graph);

} // namespace levels::test
