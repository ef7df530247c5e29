#include "tools/levels/StateTable.h"

#include <algorithm>

namespace levels {

namespace {

constexpr size_t InitialSlots = 1 << 12;

uint64_t Mix(uint64_t value) {
    value ^= value >> 33;
    value *= 0xff51afd7ed558ccdULL;
    value ^= value >> 33;
    value *= 0xc4ceb9fe1a85ec53ULL;
    value ^= value >> 33;
    return value;
}

} // namespace

StateTable::StateTable(int words) : words(words), slots(InitialSlots, -1), mask(InitialSlots - 1) {}

uint64_t StateTable::Hash(int stop, const uint64_t* bits) const {
    uint64_t hash = Mix(static_cast<uint64_t>(stop) + 0x9e3779b97f4a7c15ULL);
    for (int w = 0; w < words; ++w) {
        hash = Mix(hash ^ bits[w]);
    }
    return hash;
}

bool StateTable::Matches(int state, int stop, const uint64_t* bits) const {
    return stops[state] == stop && std::equal(bits, bits + words, Painted(state));
}

std::pair<int, bool> StateTable::Insert(int stop, const uint64_t* bits) {
    for (uint64_t slot = Hash(stop, bits) & mask;; slot = (slot + 1) & mask) {
        const int state = slots[slot];
        if (state < 0) {
            const int added = Size();
            slots[slot] = added;
            stops.push_back(stop);
            painted.insert(painted.end(), bits, bits + words);
            if (static_cast<uint64_t>(Size()) * 2 > mask) {
                Grow();
            }
            return {added, true};
        }
        if (Matches(state, stop, bits)) {
            return {state, false};
        }
    }
}

void StateTable::Grow() {
    slots.assign(slots.size() * 2, -1);
    mask = slots.size() - 1;
    for (int state = 0; state < Size(); ++state) {
        uint64_t slot = Hash(stops[state], Painted(state)) & mask;
        while (slots[slot] >= 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = state;
    }
}

} // namespace levels
