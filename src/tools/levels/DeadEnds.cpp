/*
 * Finds dead ends by grouping the stops into strongly connected components and passing sets of
 * squares along the slides between them. StronglyConnected numbers the components so that slides
 * lead only to equal or lower numbers, and both passes in FindDeadEnds depend on that. The first
 * goes upwards and collects what can still be painted; the second goes downwards from the start
 * and collects what must already be painted. A square in neither set is lost.
 */
#include "tools/levels/DeadEnds.h"

#include <algorithm>

#include "tools/levels/SquareSet.h"

namespace levels {

namespace {

struct Components {
    std::vector<int> of; // component of each stop
    int count = 0;       // numbered so that every component reached from c has a number below c
};

// Tarjan's algorithm, iterative so that a large image cannot exhaust the stack.
Components StronglyConnected(const StopGraph& graph) {
    const int n = graph.StopCount();
    Components components;
    components.of.assign(n, -1);
    std::vector<int> index(n, -1);
    std::vector<int> low(n, 0);
    std::vector<bool> onStack(n, false);
    std::vector<int> stack;
    struct Frame {
        int stop;
        // The swipe to try next when the walk comes back to this stop, which takes the place of a
        // recursive call's local state.
        int nextSwipe;
    };
    std::vector<Frame> calls;
    int counter = 0;
    auto visit = [&](int stop) {
        index[stop] = low[stop] = counter++;
        stack.push_back(stop);
        onStack[stop] = true;
        calls.push_back(Frame{stop, 0});
    };
    for (int root = 0; root < n; ++root) {
        if (index[root] >= 0) {
            continue;
        }
        visit(root);
        while (!calls.empty()) {
            // Copied out, because visit adds to calls and may move its frames in memory.
            const int v = calls.back().stop;
            if (calls.back().nextSwipe < 4) {
                // The counter advances before any descent, so on return the walk goes on with the
                // following swipe and does not repeat this one.
                const int slide = graph.SlideFrom(v, AllSwipes[calls.back().nextSwipe++]);
                if (slide == StopGraph::NoSlide) {
                    continue;
                }
                const int w = graph.Slides()[slide].to;
                if (index[w] < 0) {
                    // An unseen stop gets its own frame and is worked through completely before v
                    // continues. A seen stop counts only while on the stack; one already taken off
                    // belongs to a finished component.
                    visit(w);
                } else if (onStack[w]) {
                    low[v] = std::min(low[v], index[w]);
                }
                continue;
            }
            // Nothing reached from v leads back above it, so v and everything over it on the stack
            // form one component.
            if (low[v] == index[v]) {
                int member;
                do {
                    member = stack.back();
                    stack.pop_back();
                    onStack[member] = false;
                    components.of[member] = components.count;
                } while (member != v);
                // A component is closed only after all those it leads to, so they already hold
                // lower numbers.
                ++components.count;
            }
            calls.pop_back();
            if (!calls.empty()) {
                // Hands the result to the stop that led here, as a returning recursive call would.
                low[calls.back().stop] = std::min(low[calls.back().stop], low[v]);
            }
        }
    }
    return components;
}

SquareSet SquaresOf(const Slide& slide, int squareCount) {
    SquareSet set(squareCount);
    for (int square : slide.squares) {
        set.Add(square);
    }
    return set;
}

} // namespace

std::vector<DeadEnd> FindDeadEnds(const StopGraph& graph) {
    const Board& board = graph.GetBoard();
    const int squareCount = board.SquareCount();
    const Components components = StronglyConnected(graph);
    const std::vector<Slide>& slides = graph.Slides();
    auto componentOf = [&](int stop) { return components.of[stop]; };

    // What the slides of a component and of everything below it can paint.
    std::vector<SquareSet> paintable(components.count, SquareSet(squareCount));
    // Counting up means that the set of every lower component is complete before it is merged in
    // here.
    for (int c = 0; c < components.count; ++c) {
        for (const Slide& slide : slides) {
            if (componentOf(slide.from) == c) {
                paintable[c].AddAll(SquaresOf(slide, squareCount));
                paintable[c].AddAll(paintable[componentOf(slide.to)]);
            }
        }
    }
    // What is painted on every way into a component, and the first swipe that enters it.
    std::vector<std::optional<SquareSet>> surelyPainted(components.count);
    std::vector<std::optional<DeadEndEntry>> entry(components.count);
    const int startComponent = componentOf(0);
    surelyPainted[startComponent] = SquareSet(squareCount);
    surelyPainted[startComponent]->Add(board.SquareIndex(board.Start()));
    // Counting down means that every component leading into c is finished first. This relies on
    // each stop being reachable from stop 0, since otherwise the set read below could be empty.
    for (int c = startComponent; c >= 0; --c) {
        for (const Slide& slide : slides) {
            const int from = componentOf(slide.from);
            if (componentOf(slide.to) != c || from == c) {
                continue;
            }
            // Takes only what was sure on entering the earlier component plus this slide, because
            // the animal may leave without sweeping the rest.
            SquareSet arriving = *surelyPainted[from];
            arriving.AddAll(SquaresOf(slide, squareCount));
            if (surelyPainted[c]) {
                // If one way in paints squares 3 and 4 and another 4 and 5, only 4 is sure.
                surelyPainted[c]->KeepCommon(arriving);
            } else {
                surelyPainted[c] = arriving;
                // Set together with the first set, so later ways in do not replace the entry.
                entry[c] = DeadEndEntry{graph.StopCell(slide.from), slide.swipe};
            }
        }
    }
    std::vector<DeadEnd> deadEnds;
    for (int stop = 0; stop < graph.StopCount(); ++stop) {
        const int c = componentOf(stop);
        // Both sets belong to the component, so all its stops share one verdict and one lost
        // square.
        SquareSet reachable = *surelyPainted[c];
        reachable.AddAll(paintable[c]);
        const int lost = reachable.FirstMissing();
        if (lost >= 0) {
            deadEnds.push_back(DeadEnd{graph.StopCell(stop), entry[c], board.SquareCell(lost)});
        }
    }
    return deadEnds;
}

} // namespace levels
