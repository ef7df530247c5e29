#include "tools/levels/Solver.h"

#include <algorithm>
#include <chrono>

#include "tools/levels/LowerBound.h"
#include "tools/levels/PaintGroups.h"
#include "tools/levels/StateTable.h"

namespace levels {

namespace {

using Clock = std::chrono::steady_clock;

// The quick search weighs the estimate this many times the swipes made so far.
constexpr int QuickWeight = 4;
// Share of the bounds the quick search may spend.
constexpr int QuickShare = 4;
constexpr const char* NoWin = "no reachable state paints every square";

struct Budget {
    int64_t maxStates;
    Clock::time_point deadline;
};

struct SearchOutcome {
    enum class Kind { Found, Exhausted, Stopped } kind = Kind::Exhausted;
    std::vector<Swipe> script;
    int lowerBound = 0;
    int64_t states = 0;
    std::string stoppedBy;
};

class Search {
public:
    Search(const StopGraph& graph, const PaintGroups& groups, const LowerBound& bound, int weight)
        : graph(graph), groups(groups), bound(bound), weight(weight), table(groups.Words()),
          child(groups.Words()) {}

    // Finds a win shorter than cap, or proves there is none.
    SearchOutcome Run(int cap, const Budget& budget);

private:
    struct Node {
        int state;
        int swipes;
    };

    bool Complete(const uint64_t* painted) const;
    void Push(int priority, Node node);
    std::vector<Swipe> ScriptTo(int state) const;
    std::optional<std::string> Expand(const Node& node, int cap, const Budget& budget);

    const StopGraph& graph;
    const PaintGroups& groups;
    const LowerBound& bound;
    const int weight;
    StateTable table;
    std::vector<uint64_t> child;
    std::vector<int> swipesTo;
    std::vector<int> estimate;
    std::vector<int> parent;
    std::vector<Swipe> lastSwipe;
    std::vector<std::vector<Node>> open; // by priority; the last pushed is taken first
    size_t lowest = 0;
};

bool Search::Complete(const uint64_t* painted) const {
    const uint64_t* all = groups.AllBits();
    for (int w = 0; w < groups.Words(); ++w) {
        if ((painted[w] & all[w]) != all[w]) {
            return false;
        }
    }
    return true;
}

void Search::Push(int priority, Node node) {
    const size_t bucket = static_cast<size_t>(priority);
    if (bucket >= open.size()) {
        open.resize(bucket + 1);
    }
    open[bucket].push_back(node);
    lowest = std::min(lowest, bucket);
}

std::vector<Swipe> Search::ScriptTo(int state) const {
    std::vector<Swipe> script;
    for (; parent[state] >= 0; state = parent[state]) {
        script.push_back(lastSwipe[state]);
    }
    std::reverse(script.begin(), script.end());
    return script;
}

// Adds the successors of a state; returns the bound that stopped the search, if one did.
std::optional<std::string> Search::Expand(const Node& node, int cap, const Budget& budget) {
    const int stop = table.Stop(node.state);
    const int swipes = node.swipes + 1;
    for (Swipe swipe : AllSwipes) {
        const int slide = graph.SlideFrom(stop, swipe);
        if (slide == StopGraph::NoSlide) {
            continue;
        }
        const uint64_t* painted = table.Painted(node.state);
        const uint64_t* paints = groups.SlideBits(slide);
        for (int w = 0; w < groups.Words(); ++w) {
            child[w] = painted[w] | paints[w];
        }
        const int to = graph.Slides()[slide].to;
        int h = bound.Evaluate(to, child.data());
        if (h == LowerBound::Unreachable) {
            continue;
        }
        // Path-max keeps the estimate consistent along a path, so priorities never fall.
        h = std::max(h, estimate[node.state] - 1);
        if (swipes + h >= cap) {
            continue;
        }
        const auto [state, added] = table.Insert(to, child.data());
        if (added) {
            if (table.Size() > budget.maxStates) {
                return "the state bound (" + std::to_string(budget.maxStates) + " states)";
            }
            swipesTo.push_back(swipes);
            estimate.push_back(h);
            parent.push_back(node.state);
            lastSwipe.push_back(swipe);
        } else if (weight == 1 && swipes < swipesTo[state]) {
            swipesTo[state] = swipes;
            parent[state] = node.state;
            lastSwipe[state] = swipe;
        } else {
            continue;
        }
        Push(swipes + weight * h, Node{state, swipes});
    }
    return std::nullopt;
}

SearchOutcome Search::Run(int cap, const Budget& budget) {
    SearchOutcome outcome;
    const std::vector<uint64_t> nothing(groups.Words(), 0);
    const int h = bound.Evaluate(0, nothing.data());
    if (h == LowerBound::Unreachable || h >= cap) {
        return outcome;
    }
    table.Insert(0, nothing.data());
    swipesTo.push_back(0);
    estimate.push_back(h);
    parent.push_back(-1);
    lastSwipe.push_back(Swipe::Up);
    Push(weight * h, Node{0, 0});
    int64_t expanded = 0;
    while (lowest < open.size()) {
        if (open[lowest].empty()) {
            ++lowest;
            continue;
        }
        const Node node = open[lowest].back();
        open[lowest].pop_back();
        if (node.swipes != swipesTo[node.state]) {
            continue; // reached again by a shorter path since it was queued
        }
        outcome.lowerBound = static_cast<int>(lowest);
        if (Complete(table.Painted(node.state))) {
            outcome.kind = SearchOutcome::Kind::Found;
            outcome.script = ScriptTo(node.state);
            break;
        }
        std::optional<std::string> stoppedBy;
        if (++expanded % 1024 == 0 && Clock::now() > budget.deadline) {
            stoppedBy = "the time bound";
        } else {
            stoppedBy = Expand(node, cap, budget);
        }
        if (stoppedBy) {
            outcome.kind = SearchOutcome::Kind::Stopped;
            outcome.stoppedBy = *stoppedBy;
            break;
        }
    }
    outcome.states = table.Size();
    return outcome;
}

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

SolveResult Unpaintable(const StopGraph& graph, const PaintGroups& groups) {
    SolveResult result;
    result.status = SolveStatus::Unsolvable;
    const Board& board = graph.GetBoard();
    result.reason = "no slide paints the square at " + ToString(board.SquareCell(groups.UnpaintableSquares().front()));
    return result;
}

} // namespace

SolveResult Solve(const StopGraph& graph, const SolveOptions& options) {
    const Clock::time_point start = Clock::now();
    const PaintGroups groups(graph);
    if (!groups.UnpaintableSquares().empty()) {
        SolveResult result = Unpaintable(graph, groups);
        result.seconds = SecondsSince(start);
        return result;
    }
    const LowerBound bound(graph, groups);
    const auto span = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(options.maxSeconds));
    const Budget quickBudget{options.maxStates / QuickShare, start + span / QuickShare};
    const Budget fullBudget{options.maxStates, start + span};

    SolveResult result;
    SearchOutcome quick = Search(graph, groups, bound, QuickWeight).Run(LowerBound::Unreachable, quickBudget);
    result.states = quick.states;
    if (quick.kind == SearchOutcome::Kind::Exhausted) {
        result.status = SolveStatus::Unsolvable;
        result.reason = NoWin;
    } else {
        const int cap = quick.kind == SearchOutcome::Kind::Found ? static_cast<int>(quick.script.size())
                                                                 : LowerBound::Unreachable;
        const int64_t statesLeft = std::max<int64_t>(0, options.maxStates - quick.states);
        SearchOutcome exact = Search(graph, groups, bound, 1).Run(cap, Budget{statesLeft, fullBudget.deadline});
        result.states += exact.states;
        if (exact.kind == SearchOutcome::Kind::Found) {
            result.status = SolveStatus::Solved;
            result.script = exact.script;
        } else if (exact.kind == SearchOutcome::Kind::Exhausted && cap != LowerBound::Unreachable) {
            result.status = SolveStatus::Solved;
            result.script = quick.script;
        } else if (exact.kind == SearchOutcome::Kind::Exhausted) {
            result.status = SolveStatus::Unsolvable;
            result.reason = NoWin;
        } else {
            result.status = SolveStatus::Stopped;
            result.reason = "stopped by " + exact.stoppedBy;
            result.lowerBound = exact.lowerBound;
            if (quick.kind == SearchOutcome::Kind::Found) {
                result.script = quick.script;
            }
        }
        if (result.status == SolveStatus::Solved) {
            result.lowerBound = static_cast<int>(result.script->size());
        }
    }
    result.seconds = SecondsSince(start);
    return result;
}

} // namespace levels
