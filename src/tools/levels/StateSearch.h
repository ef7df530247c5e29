#pragma once
// A best-first search over states (a stop and the paint groups painted), ordered by swipes made
// plus weight times the estimate of swipes left. With weight 1 it is A*: the estimate never
// exceeds the truth, so the first win it takes is a shortest one. A larger weight finds some win
// sooner, with no promise about its length.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "tools/levels/PaintGroups.h"
#include "tools/levels/StateTable.h"
#include "tools/levels/StopGraph.h"
#include "tools/levels/SwipeEstimate.h"

namespace levels {

struct SearchBudget {
    int64_t maxStates;
    std::chrono::steady_clock::time_point deadline;
};

struct SearchOutcome {
    enum class Kind { Found, Exhausted, Stopped } kind = Kind::Exhausted;
    enum class Limit { States, Time } stoppedBy = Limit::States;
    std::vector<Swipe> script;
    int lowerBound = 0; // with weight 1: no win below cap is shorter
    int64_t states = 0;
};

class StateSearch {
public:
    StateSearch(const StopGraph& graph, const PaintGroups& groups, const SwipeEstimate& estimate, int weight);

    // Finds a win shorter than cap, or proves there is none.
    SearchOutcome Run(int cap, const SearchBudget& budget);

private:
    struct Node {
        int state;
        int swipes;
    };
    // A successor that passed the estimate, its painted groups in child.
    struct Successor {
        Swipe swipe;
        int stop;
        int estimate;
        uint64_t hash;
    };

    bool Complete(const uint64_t* painted) const;
    void Push(int priority, Node node);
    std::vector<Swipe> ScriptTo(int state) const;
    // False when the state bound stopped it.
    bool Expand(const Node& node, int cap, const SearchBudget& budget);
    int Successors(const Node& node, int cap);
    uint64_t* ChildBits(int successor) { return child.data() + static_cast<size_t>(successor) * groups.Words(); }

    const StopGraph& graph;
    const PaintGroups& groups;
    const SwipeEstimate& estimate;
    const int weight;
    StateTable table;
    std::vector<uint64_t> child; // painted groups of up to four successors
    Successor successors[4];
    std::vector<int> swipesTo;
    std::vector<int> estimateOf;
    std::vector<int> parent;
    std::vector<Swipe> lastSwipe;
    std::vector<std::vector<Node>> open; // by priority; the last pushed is taken first
    size_t lowest = 0;
};

} // namespace levels
