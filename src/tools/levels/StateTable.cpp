/*
 * Gives each distinct state, a stop with its painted words, an index in order of arrival. Callers
 * hash first and hand that hash to Insert, which probes slots one by one and either finds the
 * state again or appends it to stops and painted.
 */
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

StateTable::StateTable(int words) : words(words), slots(InitialSlots, 0), mask(InitialSlots - 1) {}

uint64_t StateTable::Hash(int stop, const uint64_t* bits) const {
    uint64_t hash = Mix(static_cast<uint64_t>(stop) + 0x9e3779b97f4a7c15ULL);
    for (int w = 0; w < words; ++w) {
        // Mixing after each word makes a word's position count as well as its value.
        hash = Mix(hash ^ bits[w]);
    }
    return hash;
}

bool StateTable::Matches(int state, int stop, const uint64_t* bits) const {
    return stops[state] == stop && std::equal(bits, bits + words, Painted(state));
}

std::pair<int, bool> StateTable::Insert(int stop, const uint64_t* bits, uint64_t hash) {
    const uint64_t tag = hash >> 32;
    for (uint64_t slot = tag & mask;; slot = (slot + 1) & mask) {
        const uint64_t entry = slots[slot];
        if (entry == 0) {
            const int added = Size();
            // The index is stored plus one, so state 0 under a zero tag still differs from a free
            // slot.
            slots[slot] = (tag << 32) | static_cast<uint64_t>(added + 1);
            stops.push_back(stop);
            painted.insert(painted.end(), bits, bits + words);
            // Grows at half full: with mask 4095, the 2048th state gives 4096 > 4095. Free slots
            // therefore remain, which is what ends the probe loop.
            if (static_cast<uint64_t>(Size()) * 2 > mask) {
                Grow();
            }
            return {added, true};
        }
        const int state = static_cast<int>(entry & 0xffffffffu) - 1;
        if ((entry >> 32) == tag && Matches(state, stop, bits)) {
            return {state, false};
        }
    }
}

// Only slots move; state indices handed out earlier stay valid.
void StateTable::Grow() {
    std::vector<uint64_t> old(slots.size() * 2, 0);
    old.swap(slots);
    mask = slots.size() - 1;
    for (uint64_t entry : old) {
        if (entry == 0) {
            continue;
        }
        uint64_t slot = (entry >> 32) & mask;
        while (slots[slot] != 0) {
            slot = (slot + 1) & mask;
        }
        slots[slot] = entry;
    }
}

} // namespace levels
