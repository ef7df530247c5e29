#pragma once
// The figures of whole programs: the simulator's peak memory on every shipped level, and the game
// window's drawing times, peak memory and start-up under Xvfb's software renderer.
#include "BenchTable.h"

namespace bench {

void AddProgramFigures(BenchTable& table);

} // namespace bench
