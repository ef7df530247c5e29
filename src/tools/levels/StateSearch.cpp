/*
 * Searches best-first over states, each a stop with its painted groups, taking the lowest sum of
 * swipes made and weighted estimate first. Run takes nodes from buckets indexed by that sum,
 * Expand stores their children in the state table, and Successors drops those that cannot beat the
 * cap. The table numbers the states, and swipesTo, estimateOf, parent and lastSwipe are indexed by
 * that number, so they must grow together. Run needs a fresh object, since the start has to become
 * state 0.
 */
#include "tools/levels/StateSearch.h"

#include <algorithm>

namespace levels {

StateSearch::StateSearch(const StopGraph& graph, const PaintGroups& groups, const SwipeEstimate& estimate, int weight)
    : graph(graph), groups(groups), estimate(estimate), weight(weight), table(groups.Words()),
      child(static_cast<size_t>(groups.Words()) * AllSwipes.size()) {}

bool StateSearch::Complete(const uint64_t* painted) const {
    const uint64_t* all = groups.AllBits();
    for (int w = 0; w < groups.Words(); ++w) {
        if ((painted[w] & all[w]) != all[w]) {
            return false;
        }
    }
    return true;
}

void StateSearch::Push(int priority, Node node) {
    const size_t bucket = static_cast<size_t>(priority);
    if (bucket >= open.size()) {
        open.resize(bucket + 1);
    }
    open[bucket].push_back(node);
    // Needed for weights above 1, where a child can rank before its parent: with weight 4, 2
    // swipes and estimate 5 give 22, but 3 swipes and estimate 4 give 19.
    lowest = std::min(lowest, bucket);
}

std::vector<Swipe> StateSearch::ScriptTo(int state) const {
    std::vector<Swipe> script;
    // Only the start has parent -1, so the walk collects swipes from last to first and then
    // reverses them.
    for (; parent[state] >= 0; state = parent[state]) {
        script.push_back(lastSwipe[state]);
    }
    std::reverse(script.begin(), script.end());
    return script;
}

// The successors worth keeping, with their hash slots already asked for.
int StateSearch::Successors(const Node& node, int cap) {
    const int stop = table.Stop(node.state);
    int count = 0;
    for (Swipe swipe : AllSwipes) {
        const int slide = graph.SlideFrom(stop, swipe);
        if (slide == StopGraph::NoSlide) {
            continue;
        }
        const uint64_t* painted = table.Painted(node.state);
        const uint64_t* paints = groups.SlideBits(slide);
        // The slot is claimed only when count rises below, so the next swipe overwrites the bits
        // of a dropped child.
        uint64_t* bits = ChildBits(count);
        for (int w = 0; w < groups.Words(); ++w) {
            bits[w] = painted[w] | paints[w];
        }
        const int to = graph.Slides()[slide].to;
        int h = estimate.Evaluate(to, bits);
        if (h == SwipeEstimate::Unreachable) {
            continue;
        }
        // Path-max keeps the estimate consistent along a path, so priorities never fall.
        h = std::max(h, estimateOf[node.state] - 1);
        // The cap itself is excluded: with cap 12 and 7 swipes made, a child with estimate 4 is
        // dropped (7 + 1 + 4) and one with estimate 3 is kept.
        if (node.swipes + 1 + h >= cap) {
            continue;
        }
        const uint64_t hash = table.Hash(to, bits);
        table.Prefetch(hash);
        successors[count++] = Successor{swipe, to, h, hash};
    }
    return count;
}

bool StateSearch::Expand(const Node& node, int cap, const SearchBudget& budget) {
    const int swipes = node.swipes + 1;
    const int count = Successors(node, cap);
    for (int i = 0; i < count; ++i) {
        const Successor& next = successors[i];
        const auto [state, added] = table.Insert(next.stop, ChildBits(i), next.hash);
        if (added) {
            // Leaves before the new state gets its entries in the four arrays, so the search
            // cannot go on after a false result.
            if (table.Size() > budget.maxStates) {
                return false;
            }
            swipesTo.push_back(swipes);
            estimateOf.push_back(next.estimate);
            parent.push_back(node.state);
            // Only at weight 1 is a known state reopened by a shorter path, which a shortest win
            // depends on; a heavier weight keeps the first path found.
            lastSwipe.push_back(next.swipe);
        } else if (weight == 1 && swipes < swipesTo[state]) {
            swipesTo[state] = swipes;
            parent[state] = node.state;
            lastSwipe[state] = next.swipe;
        } else {
            continue;
        }
        // A reopened state is queued again while its old node stays in its bucket; Run skips that
        // one because its swipes no longer match swipesTo.
        Push(swipes + weight * next.estimate, Node{state, swipes});
    }
    return true;
}

SearchOutcome StateSearch::Run(int cap, const SearchBudget& budget) {
    SearchOutcome outcome;
    const std::vector<uint64_t> nothing(groups.Words(), 0);
    const int h = estimate.Evaluate(0, nothing.data());
    if (h == SwipeEstimate::Unreachable || h >= cap) {
        return outcome;
    }
    table.Insert(0, nothing.data(), table.Hash(0, nothing.data()));
    swipesTo.push_back(0);
    estimateOf.push_back(h);
    parent.push_back(-1);
    // Fills the start's place in the array; ScriptTo stops before reading it.
    lastSwipe.push_back(Swipe::Up);
    Push(weight * h, Node{0, 0});
    int64_t expanded = 0;
    while (lowest < open.size()) {
        if (open[lowest].empty()) {
            ++lowest;
            continue;
        }
        // Takes the newest node of the bucket, so among equal priorities the search follows its
        // latest path first.
        const Node node = open[lowest].back();
        open[lowest].pop_back();
        if (node.swipes != swipesTo[node.state]) {
            continue; // reached again by a shorter path since it was queued
        }
        // At weight 1 the bucket number is swipes made plus an estimate that is never too high, so
        // no win below the cap is shorter. A heavier weight inflates it, and Solve does not use
        // the bound of its quick search.
        outcome.lowerBound = static_cast<int>(lowest);
        // Tested when a node is taken out, not when it is queued: a cheaper way to win may still
        // be waiting in a lower bucket.
        if (Complete(table.Painted(node.state))) {
            outcome.kind = SearchOutcome::Kind::Found;
            outcome.script = ScriptTo(node.state);
            break;
        }
        // The clock is read once in 1024 expansions to keep it cheap, so a shorter search does not
        // notice the deadline.
        if (++expanded % 1024 == 0 && std::chrono::steady_clock::now() > budget.deadline) {
            outcome.kind = SearchOutcome::Kind::Stopped;
            outcome.stoppedBy = SearchOutcome::Limit::Time;
            break;
        }
        if (!Expand(node, cap, budget)) {
            outcome.kind = SearchOutcome::Kind::Stopped;
            outcome.stoppedBy = SearchOutcome::Limit::States;
            break;
        }
    }
    outcome.states = table.Size();
    return outcome;
}

} // namespace levels
