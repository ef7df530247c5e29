#pragma once
// A set of board squares, for the analyses that look at every square rather than paint groups.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace levels {

class SquareSet {
public:
    explicit SquareSet(int size = 0) : size(size), words((size + 63) / 64, 0) {}

    void Add(int square) { words[square / 64] |= uint64_t{1} << (square % 64); }
    bool Has(int square) const { return (words[square / 64] >> (square % 64)) & 1; }
    void AddAll(const SquareSet& other);
    void KeepCommon(const SquareSet& other);
    // The lowest square not in the set, or -1 when the set is full.
    int FirstMissing() const;

private:
    int size;
    std::vector<uint64_t> words;
};

} // namespace levels
