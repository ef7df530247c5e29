/*
 * Combines sets 64 squares at a time and looks for gaps one square at a time; two sets being
 * combined must have been made for the same size.
 */
#include "tools/levels/SquareSet.h"

namespace levels {

void SquareSet::AddAll(const SquareSet& other) {
    for (size_t w = 0; w < words.size(); ++w) {
        words[w] |= other.words[w];
    }
}

void SquareSet::KeepCommon(const SquareSet& other) {
    for (size_t w = 0; w < words.size(); ++w) {
        words[w] &= other.words[w];
    }
}

// Stops at size, so the spare bits of the last word do not count: 70 squares use two words and
// leave 58 bits unread. A set of size 0 is full.
int SquareSet::FirstMissing() const {
    for (int square = 0; square < size; ++square) {
        if (!Has(square)) {
            return square;
        }
    }
    return -1;
}

} // namespace levels
