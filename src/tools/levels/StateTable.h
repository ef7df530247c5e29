#pragma once
// The visited states of a search, each a stop and the painted groups, stored once in flat arrays
// and found again through an open-addressing hash.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace levels {

class StateTable {
public:
    explicit StateTable(int words);

    // Index of the state, and whether it was new.
    std::pair<int, bool> Insert(int stop, const uint64_t* painted);
    int Size() const { return static_cast<int>(stops.size()); }
    int Stop(int state) const { return stops[state]; }
    const uint64_t* Painted(int state) const { return painted.data() + static_cast<size_t>(state) * words; }

private:
    uint64_t Hash(int stop, const uint64_t* bits) const;
    bool Matches(int state, int stop, const uint64_t* bits) const;
    void Grow();

    int words;
    std::vector<int> stops;
    std::vector<uint64_t> painted;
    std::vector<int> slots; // state index, or -1 when free
    uint64_t mask = 0;
};

} // namespace levels
