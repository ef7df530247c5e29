#include "tools/levels/Solver.h"

#include <algorithm>
#include <chrono>

#include "tools/levels/LowerBound.h"
#include "tools/levels/PaintGroups.h"
#include "tools/levels/PatternSet.h"
#include "tools/levels/StateSearch.h"

namespace levels {

namespace {

using Clock = std::chrono::steady_clock;

// The quick search weighs the estimate this many times the swipes made so far.
constexpr int QuickWeight = 4;
// Share of the bounds the quick search may spend: a win it finds only caps the exact search, and
// on open boards it can wander long without one.
constexpr int QuickShare = 400;
// Entries (a byte each) of the largest pattern table.
constexpr size_t MaxPatternEntries = size_t{1} << 20;
// A second table, over other groups, steers once the first one's groups are painted; more add little.
constexpr size_t PatternTables = 2;
// A trial search between two growths of the pattern table may take this many states, or this
// share of the table's entries, whichever is more.
constexpr int64_t MinTrialStates = 256;
constexpr int64_t TrialShare = 8;
constexpr const char* NoWin = "no reachable state paints every square";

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

int64_t TrialStates(size_t entries, int64_t left) {
    return std::min(left, std::max(MinTrialStates, static_cast<int64_t>(entries) / TrialShare));
}

// Finds a win shorter than cap or proves there is none. Each growth of a pattern table doubles its
// cost, so between growths a trial search gets a share of that cost: an easy board is proven with
// a small table, a hard one gets the largest tables that the entry bound allows.
SearchOutcome ExactSearch(const StopGraph& graph, const PaintGroups& groups, int cap, const SearchBudget& budget) {
    PatternSet patterns(graph, groups, PatternTables, MaxPatternEntries);
    int64_t spent = 0;
    for (;;) {
        const int64_t left = std::max<int64_t>(0, budget.maxStates - spent);
        const int64_t trial = patterns.CanGrow(cap) ? TrialStates(patterns.NewestEntries(), left) : left;
        SearchOutcome outcome = StateSearch(graph, groups, patterns, 1).Run(cap, SearchBudget{trial, budget.deadline});
        spent += outcome.states;
        const bool trialEnded = outcome.kind == SearchOutcome::Kind::Stopped &&
                                outcome.stoppedBy == SearchOutcome::Limit::States && trial < left;
        if (!trialEnded) {
            outcome.states = spent;
            return outcome;
        }
        patterns.Grow();
    }
}

std::string LimitName(SearchOutcome::Limit limit, const SolveOptions& options) {
    if (limit == SearchOutcome::Limit::Time) {
        return "the time bound";
    }
    return "the state bound (" + std::to_string(options.maxStates) + " states)";
}

// The verdict once the exact search has run below the quick search's win, if it found one.
SolveResult Conclude(const SearchOutcome& quick, const SearchOutcome& exact, const SolveOptions& options) {
    const bool quickWon = quick.kind == SearchOutcome::Kind::Found;
    SolveResult result;
    if (exact.kind == SearchOutcome::Kind::Found) {
        result.status = SolveStatus::Solved;
        result.script = exact.script;
    } else if (exact.kind == SearchOutcome::Kind::Exhausted && quickWon) {
        result.status = SolveStatus::Solved;
        result.script = quick.script;
    } else if (exact.kind == SearchOutcome::Kind::Exhausted) {
        result.status = SolveStatus::Unsolvable;
        result.reason = NoWin;
    } else {
        result.status = SolveStatus::Stopped;
        result.reason = "stopped by " + LimitName(exact.stoppedBy, options);
        result.lowerBound = exact.lowerBound;
        if (quickWon) {
            result.script = quick.script;
        }
    }
    if (result.status == SolveStatus::Solved) {
        result.lowerBound = static_cast<int>(result.script->size());
    }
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
    const SearchOutcome quick = StateSearch(graph, groups, bound, QuickWeight)
                                    .Run(SwipeEstimate::Unreachable,
                                         SearchBudget{options.maxStates / QuickShare, start + span / QuickShare});
    SolveResult result;
    if (quick.kind == SearchOutcome::Kind::Exhausted) {
        result.status = SolveStatus::Unsolvable;
        result.reason = NoWin;
        result.states = quick.states;
    } else {
        const int cap = quick.kind == SearchOutcome::Kind::Found ? static_cast<int>(quick.script.size())
                                                                 : SwipeEstimate::Unreachable;
        const SearchBudget exactBudget{std::max<int64_t>(0, options.maxStates - quick.states), start + span};
        const SearchOutcome exact = ExactSearch(graph, groups, cap, exactBudget);
        result = Conclude(quick, exact, options);
        result.states = quick.states + exact.states;
    }
    result.seconds = SecondsSince(start);
    return result;
}

} // namespace levels
