/*
 * Bounds from below the swipes left in a search state, using distances worked out once. The
 * constructor searches from each stop, folds the results into stop-to-group and group-to-group
 * distances, then marks pairs of groups that no walk can join. Evaluate reads these tables and
 * overwrites scratch buffers kept in the object, so calls on one instance must not overlap. The
 * groups are held by reference and must outlive it.
 */
#include "tools/levels/LowerBound.h"

#include <algorithm>
#include <bit>
#include <deque>

namespace levels {

namespace {

// Breadth-first search: each slide costs one swipe, so the first distance a stop gets is its
// shortest. Stops never reached keep Unreachable.
std::vector<int> DistancesFrom(const StopGraph& graph, int from) {
    std::vector<int> distance(graph.StopCount(), LowerBound::Unreachable);
    std::deque<int> queue{from};
    distance[from] = 0;
    while (!queue.empty()) {
        const int stop = queue.front();
        queue.pop_front();
        for (Swipe swipe : AllSwipes) {
            const int slide = graph.SlideFrom(stop, swipe);
            if (slide == StopGraph::NoSlide) {
                continue;
            }
            const int to = graph.Slides()[slide].to;
            if (distance[to] == LowerBound::Unreachable) {
                distance[to] = distance[stop] + 1;
                queue.push_back(to);
            }
        }
    }
    return distance;
}

} // namespace

LowerBound::LowerBound(const StopGraph& graph, const PaintGroups& groups)
    : groups(groups), candidates(groups.Words()) {
    const int groupCount = groups.GroupCount();
    approach.assign(static_cast<size_t>(graph.StopCount()) * groupCount, Unreachable);
    for (int stop = 0; stop < graph.StopCount(); ++stop) {
        const std::vector<int> distance = DistancesFrom(graph, stop);
        for (int g = 0; g < groupCount; ++g) {
            for (int slide : groups.SlidesPainting(g)) {
                // Measured to where the slide starts, so the painting slide itself is not counted:
                // a stop where such a slide begins has distance 0.
                const int d = distance[graph.Slides()[slide].from];
                approach[At(stop, g)] = static_cast<uint16_t>(std::min<int>(approach[At(stop, g)], d));
            }
        }
    }
    connection.assign(static_cast<size_t>(groupCount) * groupCount, Unreachable);
    for (int from = 0; from < groupCount; ++from) {
        for (int slide : groups.SlidesPainting(from)) {
            const int end = graph.Slides()[slide].to;
            for (int to = 0; to < groupCount; ++to) {
                // Reads approach at the slide's end, so that table must be complete first. Taking
                // the minimum over the slides painting either group keeps the distance a lower
                // bound.
                connection[At(from, to)] = std::min(connection[At(from, to)], approach[At(end, to)]);
            }
        }
    }
    const int words = groups.Words();
    apart.assign(static_cast<size_t>(groupCount) * words, 0);
    for (int a = 0; a < groupCount; ++a) {
        for (int b = 0; b < groupCount; ++b) {
            // A group need not be reached again once painted: a slide that paints it one way only
            // (out of a portal) keeps it apart from nothing.
            if (a != b && connection[At(a, b)] == Unreachable && connection[At(b, a)] == Unreachable) {
                apart[static_cast<size_t>(a) * words + b / 64] |= uint64_t{1} << (b % 64);
            }
        }
    }
}

int LowerBound::Evaluate(int stop, const uint64_t* painted) const {
    const int words = groups.Words();
    const uint64_t* all = groups.AllBits();
    const uint16_t* toGroup = approach.data() + At(stop, 0);
    int farthest = 0;
    for (int w = 0; w < words; ++w) {
        candidates[w] = all[w] & ~painted[w];
        for (uint64_t bits = candidates[w]; bits != 0; bits &= bits - 1) {
            const int d = toGroup[w * 64 + std::countr_zero(bits)];
            if (d == Unreachable) {
                return Unreachable;
            }
            // The extra one is the slide that paints the group.
            farthest = std::max(farthest, d + 1);
        }
    }
    for (int w = 0; w < words; ++w) {
        for (uint64_t bits = candidates[w]; bits != 0; bits &= bits - 1) {
            const uint64_t* excluded = apart.data() + static_cast<size_t>(w * 64 + std::countr_zero(bits)) * words;
            for (int v = 0; v < words; ++v) {
                if (excluded[v] & candidates[v]) {
                    return Unreachable;
                }
            }
        }
    }
    // Picks groups greedily in index order, striking out those that share a slide with the pick,
    // so no single slide paints two of the picked groups.
    disjoint.clear();
    int nearest = Unreachable;
    for (int w = 0; w < words; ++w) {
        while (candidates[w] != 0) {
            const int g = w * 64 + std::countr_zero(candidates[w]);
            disjoint.push_back(g);
            nearest = std::min<int>(nearest, toGroup[g]);
            const uint64_t* shared = groups.SharedBits(g);
            // Words before w are already empty. The shared set includes g itself, so each pass
            // clears at least one bit and the loop ends.
            for (int v = w; v < words; ++v) {
                candidates[v] &= ~shared[v];
            }
        }
    }
    if (disjoint.empty()) {
        return 0;
    }
    // Each disjoint group is reached from the stop or from another of them, and each but the last
    // leads on to another of them: either way the distances between them add up.
    int arrivals = 0;
    int departures = 0;
    int longestDeparture = 0;
    for (int g : disjoint) {
        int in = toGroup[g];
        int out = Unreachable;
        for (int other : disjoint) {
            if (other != g) {
                in = std::min<int>(in, connection[At(other, g)]);
                out = std::min<int>(out, connection[At(g, other)]);
            }
        }
        arrivals += in;
        // A group with no way on to another picked one can only come last, so it adds no
        // departure.
        if (out != Unreachable) {
            departures += out;
            longestDeparture = std::max(longestDeparture, out);
        }
    }
    const int count = static_cast<int>(disjoint.size());
    // The walk's last group has no departure, and which one that is stays unknown, so the longest
    // is taken off. Example: approaches 1 and 3, connections 2 one way and 4 back. Farthest is 3 +
    // 1 = 4, arrivals give 2 + (1 + 2) = 5, departures give 2 + 1 + (2 + 4 - 4) = 5, so the result
    // is 5.
    return std::max({farthest, count + arrivals, count + nearest + departures - longestDeparture});
}

} // namespace levels
