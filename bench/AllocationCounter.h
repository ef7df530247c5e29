#pragma once
// Every heap allocation of the benchmark program goes through a counting operator new, so a
// benchmark can show how many allocations its steady state makes.
#include <cstdint>

namespace eng::bench {

// Allocations made so far by operator new (all forms) in this program.
uint64_t Allocations();

} // namespace eng::bench
