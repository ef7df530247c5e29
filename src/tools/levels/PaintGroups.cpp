/*
 * Collects the slides that paint each square, reduces those lists to minimal distinct ones, and
 * numbers them as groups with bit sets for fast tests. The slide lists are the source and the bit
 * sets are derived from them by group number. That fixes the constructor's order: the bits are
 * filled to measure sharing, the groups are renumbered by it, and the bits are filled again.
 */
#include "tools/levels/PaintGroups.h"

#include <algorithm>
#include <bit>
#include <map>
#include <numeric>

namespace levels {

namespace {

void SetBit(uint64_t* bits, int index) {
    bits[index / 64] |= uint64_t{1} << (index % 64);
}

// Signatures (sorted slide lists) of the squares, with no duplicates and none that contains another.
std::vector<std::vector<int>> MinimalSignatures(const std::vector<std::vector<int>>& squareSlides) {
    // The map drops duplicates and iterates in sorted order, so the numbering does not depend on
    // the order of the squares.
    std::map<std::vector<int>, int> distinct;
    for (const std::vector<int>& slides : squareSlides) {
        if (!slides.empty()) {
            distinct.emplace(slides, 0);
        }
    }
    std::vector<std::vector<int>> all;
    for (const auto& [signature, unused] : distinct) {
        all.push_back(signature);
    }
    std::vector<std::vector<int>> minimal;
    for (const std::vector<int>& candidate : all) {
        const bool implied = std::any_of(all.begin(), all.end(), [&](const std::vector<int>& other) {
            // With lists {2} and {2, 5} the second is dropped, because painting the first takes
            // slide 2, which paints both. std::includes needs sorted lists.
            return other.size() < candidate.size() &&
                   std::includes(candidate.begin(), candidate.end(), other.begin(), other.end());
        });
        if (!implied) {
            minimal.push_back(candidate);
        }
    }
    return minimal;
}

} // namespace

PaintGroups::PaintGroups(const StopGraph& graph) {
    const Board& board = graph.GetBoard();
    const int startSquare = board.SquareIndex(board.Start());
    std::vector<std::vector<int>> squareSlides(board.SquareCount());
    const std::vector<Slide>& slides = graph.Slides();
    for (int s = 0; s < static_cast<int>(slides.size()); ++s) {
        for (int square : slides[s].squares) {
            // A slide can list a square more than once. Slides are visited by rising index, so
            // comparing with the last entry is enough to keep each list sorted and free of
            // repeats.
            if (square != startSquare && (squareSlides[square].empty() || squareSlides[square].back() != s)) {
                squareSlides[square].push_back(s);
            }
        }
    }
    for (int square = 0; square < board.SquareCount(); ++square) {
        if (square != startSquare && squareSlides[square].empty()) {
            unpaintable.push_back(square);
        }
    }
    slidesOf = MinimalSignatures(squareSlides);
    groupCount = static_cast<int>(slidesOf.size());
    // Rounds up, so 64 groups take one word and 65 take two. The minimum of one keeps the bit sets
    // from being empty when there are no groups.
    words = std::max(1, (groupCount + 63) / 64);
    FillBits(static_cast<int>(slides.size()));
    OrderBySharing();
    FillBits(static_cast<int>(slides.size()));
}

// Groups that share slides with few others come first: the lower bound picks groups in index
// order, and picking the most isolated ones first finds more groups that no single slide joins.
void PaintGroups::OrderBySharing() {
    std::vector<int> sharing(groupCount, 0);
    for (int g = 0; g < groupCount; ++g) {
        for (int w = 0; w < words; ++w) {
            // The count includes the group itself, which adds one to each and leaves the order
            // unchanged.
            sharing[g] += std::popcount(SharedBits(g)[w]);
        }
    }
    std::vector<int> order(groupCount);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return sharing[a] < sharing[b]; });
    std::vector<std::vector<int>> ordered;
    for (int g : order) {
        ordered.push_back(std::move(slidesOf[g]));
    }
    slidesOf = std::move(ordered);
}

void PaintGroups::FillBits(int slideCount) {
    slideBits.assign(static_cast<size_t>(slideCount) * words, 0);
    sharedBits.assign(static_cast<size_t>(groupCount) * words, 0);
    allBits.assign(words, 0);
    for (int g = 0; g < groupCount; ++g) {
        SetBit(allBits.data(), g);
        for (int slide : slidesOf[g]) {
            SetBit(slideBits.data() + static_cast<size_t>(slide) * words, g);
        }
    }
    // Needs the finished slide bits of all groups, hence a second pass: a group's shared set is
    // the union of what its slides paint.
    for (int g = 0; g < groupCount; ++g) {
        uint64_t* shared = sharedBits.data() + static_cast<size_t>(g) * words;
        for (int slide : slidesOf[g]) {
            const uint64_t* bits = SlideBits(slide);
            for (int w = 0; w < words; ++w) {
                shared[w] |= bits[w];
            }
        }
    }
}

} // namespace levels
