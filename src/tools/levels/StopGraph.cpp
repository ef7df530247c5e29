/*
 * Builds the graph of resting cells by tracing all four swipes from each known stop, starting at
 * the board's start. Build appends every new end cell to the list it is walking, so the walk ends
 * once no slide reaches an unknown cell. TraceSlide does the movement and reports slides that
 * leave the image or circle through portals, and either one makes the whole build fail.
 */
#include "tools/levels/StopGraph.h"

#include <algorithm>
#include <unordered_map>

namespace levels {

namespace {

// What one slide did. When leftImage is set, end is the last cell inside the image; when moved is
// false, it is the starting cell.
struct Trace {
    bool moved = false;
    bool leftImage = false;
    bool loops = false; // through portals, for ever
    Cell end;
    std::vector<int> squares;
};

// A slide into a portal goes on from its exit, the way the exit points.
Trace TraceSlide(const Board& board, Cell from, Swipe swipe) {
    Trace trace;
    Cell cell = from;
    std::vector<Cell> portalsEntered;
    for (;;) {
        const Cell next = Step(cell, swipe);
        if (!board.Contains(next)) {
            trace.leftImage = true;
            break;
        }
        if (board.KindAt(next) == CellKind::Wall) {
            break;
        }
        trace.moved = true;
        if (board.KindAt(next) == CellKind::Portal) {
            // A portal fixes both the exit cell and the heading, so entering the same one twice
            // means the path repeats without end. A slide without portals runs straight and must
            // meet a wall or the edge.
            if (std::find(portalsEntered.begin(), portalsEntered.end(), next) != portalsEntered.end()) {
                trace.loops = true;
                break;
            }
            portalsEntered.push_back(next);
            cell = board.ExitOf(next).cell;
            swipe = board.ExitOf(next).heading;
        } else {
            cell = next;
        }
        if (board.SquareIndex(cell) >= 0) {
            trace.squares.push_back(board.SquareIndex(cell));
        }
    }
    trace.end = cell;
    return trace;
}

// Packs a cell into one map key, z above and x below: x 3, z 2 becomes (2 << 32) + 3. The unsigned
// cast keeps a negative x from overwriting the z half.
int64_t Key(Cell cell) {
    return (static_cast<int64_t>(cell.z) << 32) | static_cast<uint32_t>(cell.x);
}

} // namespace

int StopGraph::StopIndexOf(Cell cell) const {
    for (int i = 0; i < StopCount(); ++i) {
        if (stops[i] == cell) {
            return i;
        }
    }
    return -1;
}

std::optional<StopGraph> StopGraph::Build(const Board& board, std::string* error) {
    StopGraph graph(board);
    std::unordered_map<int64_t, int> indexOf;
    auto addStop = [&](Cell cell) {
        const auto [it, added] = indexOf.emplace(Key(cell), graph.StopCount());
        if (added) {
            graph.stops.push_back(cell);
            graph.slideOf.push_back({NoSlide, NoSlide, NoSlide, NoSlide});
        }
        return it->second;
    };
    addStop(board.Start());
    for (int stop = 0; stop < graph.StopCount(); ++stop) {
        for (Swipe swipe : AllSwipes) {
            // Copied, not referenced: addStop may reallocate stops while this cell is still
            // needed.
            const Cell from = graph.stops[stop];
            Trace trace = TraceSlide(board, from, swipe);
            if (trace.leftImage || trace.loops) {
                if (error) {
                    *error = "swipe " + std::string(1, Token(swipe)) + " from " + ToString(from) +
                             (trace.loops ? " goes round through portals for ever"
                                          : " leaves the level image at " + ToString(trace.end) + ": the board is not enclosed");
                }
                return std::nullopt;
            }
            if (!trace.moved) {
                continue;
            }
            // Portals can bring a slide back to its own starting cell; it still counts as moved
            // and becomes a slide from the stop to itself.
            const int to = addStop(trace.end);
            graph.slideOf[stop][static_cast<int>(swipe)] = static_cast<int>(graph.slides.size());
            graph.slides.push_back(Slide{stop, to, swipe, std::move(trace.squares)});
        }
    }
    return graph;
}

std::vector<bool> StopGraph::CrossedSquares() const {
    std::vector<bool> crossed(board.SquareCount(), false);
    for (const Slide& slide : slides) {
        for (int square : slide.squares) {
            crossed[square] = true;
        }
    }
    return crossed;
}

} // namespace levels
