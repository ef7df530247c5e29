#pragma once
// Every heap allocation of the benchmark program goes through a counting operator new, so a
// benchmark can show how many allocations its steady state makes.
#include <cstdint>

namespace eng::bench {

// Allocations made so far by operator new (all forms) in this program.
uint64_t Allocations();
// While on, every allocation also writes the calls that led to it to the standard error, to find
// the ones a steady state should not make (symbols by addr2line on the program's offsets).
void TraceAllocations(bool on);

} // namespace eng::bench
