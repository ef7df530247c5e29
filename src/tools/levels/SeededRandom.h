#pragma once
// A small seeded generator (SplitMix64) whose numbers are the same on every machine and library,
// so that a seed always drafts the same board.
#include <cstdint>

namespace levels {

class SeededRandom {
public:
    explicit SeededRandom(uint64_t seed) : state(seed) {}

    uint64_t Next() {
        uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // A number in [0, bound); bound must be positive. The slight bias of the modulo does not matter
    // for drafting boards, and keeps the sequence simple to reproduce.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
    // A number in [low, high].
    int Between(int low, int high) { return low + Below(high - low + 1); }

private:
    uint64_t state;
};

} // namespace levels
