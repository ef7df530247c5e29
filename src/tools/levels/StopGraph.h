#pragma once
// The wall-stop graph: every cell where the animal can come to rest, reached from the start, with
// the slide each swipe makes from it. This is all the search ever sees of the board: a mechanic
// that redirects the animal only changes how a slide is traced.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tools/levels/Board.h"
#include "tools/levels/Swipe.h"

namespace levels {

struct Slide {
    int from = 0;
    int to = 0;
    Swipe swipe = Swipe::Up;
    std::vector<int> squares; // board squares painted on the way, the starting cell excluded
};

class StopGraph {
public:
    static constexpr int NoSlide = -1;

    // Fails when a slide from a reachable stop would leave the image, naming the cell.
    [[nodiscard]] static std::optional<StopGraph> Build(const Board& board, std::string* error = nullptr);

    const Board& GetBoard() const { return board; }
    // Stops are numbered in breadth-first order from the start, which is stop 0.
    int StopCount() const { return static_cast<int>(stops.size()); }
    Cell StopCell(int stop) const { return stops[stop]; }
    int StopIndexOf(Cell cell) const;
    const std::vector<Slide>& Slides() const { return slides; }
    // By square index: whether some slide of the graph crosses it (so it can be painted at all).
    std::vector<bool> CrossedSquares() const;
    // The slide a swipe starts from a stop, or NoSlide when a wall is right next to it.
    int SlideFrom(int stop, Swipe swipe) const { return slideOf[stop][static_cast<int>(swipe)]; }

private:
    explicit StopGraph(const Board& board) : board(board) {}

    Board board;
    std::vector<Cell> stops;
    std::vector<std::array<int, 4>> slideOf;
    std::vector<Slide> slides;
};

} // namespace levels
