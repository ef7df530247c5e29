#pragma once
// The visited states of a search, each a stop and the painted groups, stored once in flat arrays
// and found again through an open-addressing hash. A slot keeps the upper half of its state's hash
// next to the index: probes compare that before reading the state, and growing needs no rehash.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace levels {

class StateTable {
public:
    explicit StateTable(int words);

    uint64_t Hash(int stop, const uint64_t* bits) const;
    // Asks for the slot a state's hash starts at, so that a search can compute several states
    // before the memory they probe arrives.
    void Prefetch(uint64_t hash) const { __builtin_prefetch(&slots[(hash >> 32) & mask]); }
    // Index of the state, and whether it was new.
    std::pair<int, bool> Insert(int stop, const uint64_t* painted, uint64_t hash);
    int Size() const { return static_cast<int>(stops.size()); }
    int Stop(int state) const { return stops[state]; }
    const uint64_t* Painted(int state) const { return painted.data() + static_cast<size_t>(state) * words; }

private:
    bool Matches(int state, int stop, const uint64_t* bits) const;
    void Grow();

    int words;
    std::vector<int> stops;
    std::vector<uint64_t> painted;
    std::vector<uint64_t> slots; // hash half above, state index + 1 below; 0 when free
    uint64_t mask = 0;
};

} // namespace levels
