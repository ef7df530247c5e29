// The level solver on generated enclosed boards and on the shipped levels: time to an optimal
// proof (or a proof that the board cannot be won) per board, and states per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "ShippedLevels.h"
#include "game/board/ColorTable.h"
#include "engine/io/Png.h"
#include "tools/levels/Solver.h"
#include "tools/levels/StopGraph.h"

namespace {

using namespace levels;

eng::Rgba SlotColor(const char* name) {
    return board::ColorTable::Slots()[board::ColorTable::IndexOfName(name)].color;
}

// An n x n board walled all round, each inner cell a wall with the given chance, the start on a
// random free cell. Squares that no slide from the start's reach can paint are left without mud,
// so that the board is not trivially lost and the solver has to search.
std::optional<StopGraph> GeneratedBoard(int size, double wallShare, uint32_t seed) {
    // One seed gives one board with a given standard library. The distributions' algorithms are
    // left to the library, so another one may give different boards.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    eng::Image image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<size_t>(size) * size, SlotColor("cinza50"));
    std::vector<Cell> free;
    for (int z = 0; z < size; ++z) {
        for (int x = 0; x < size; ++x) {
            const bool border = x == 0 || z == 0 || x == size - 1 || z == size - 1;
            // Border cells short-circuit and draw no random number, so the inner cells use up the
            // sequence row by row. Changing this order changes the board that a seed stands for.
            if (border || chance(random) < wallShare) {
                image.At(x, z) = SlotColor("preto");
            } else {
                free.push_back(Cell{x, z});
            }
        }
    }
    // Without this check, free.size() - 1 would wrap round and the pick below would index an empty
    // list.
    if (free.empty()) {
        return std::nullopt;
    }
    const Cell start = free[std::uniform_int_distribution<size_t>(0, free.size() - 1)(random)];
    image.At(start.x, start.z) = SlotColor("verde10_00");
    // This first graph serves only to find the squares the slides pass over; the graph returned is
    // built again from the repainted image.
    const std::optional<StopGraph> reach = StopGraph::Build(*Board::FromImage(image));
    std::vector<bool> swept(static_cast<size_t>(size) * size, false);
    for (const Slide& slide : reach->Slides()) {
        for (int square : slide.squares) {
            const Cell cell = reach->GetBoard().SquareCell(square);
            // Row-major index: on a board of size 8, the cell x = 3, z = 2 is entry 19.
            swept[static_cast<size_t>(cell.z) * size + cell.x] = true;
        }
    }
    for (const Cell cell : free) {
        // The start is left out even when no slide crosses it, since repainting it would erase the
        // start colour.
        if (!swept[static_cast<size_t>(cell.z) * size + cell.x] && !(cell == start)) {
            image.At(cell.x, cell.z) = SlotColor("branco");
        }
    }
    return StopGraph::Build(*Board::FromImage(image));
}

// Nine sizes, five wall shares and five copies use the seeds 1 to 225. The seed advances even when
// a board comes back empty, so a skipped board does not shift those after it.
std::vector<StopGraph> GeneratedBoards() {
    std::vector<StopGraph> boards;
    uint32_t seed = 1;
    for (int size = 8; size <= 16; ++size) {
        for (int percent = 20; percent <= 40; percent += 5) {
            for (int copy = 0; copy < 5; ++copy) {
                if (std::optional<StopGraph> graph = GeneratedBoard(size, percent / 100.0, seed++)) {
                    boards.push_back(std::move(*graph));
                }
            }
        }
    }
    return boards;
}

// A level whose image, board or graph cannot be made is left out without an error, so the "boards"
// counter can be lower than the number of shipped levels.
std::vector<StopGraph> ShippedLevelGraphs() {
    std::vector<StopGraph> graphs;
    for (const bench::ShippedLevel& level : bench::ShippedLevels()) {
        const std::optional<eng::Image> image = eng::ReadPng(level.image);
        const std::optional<Board> board = image ? Board::FromImage(*image) : std::nullopt;
        std::optional<StopGraph> graph = board ? StopGraph::Build(*board) : std::nullopt;
        if (graph) {
            graphs.push_back(std::move(*graph));
        }
    }
    return graphs;
}

// Solves the whole set once per iteration and reports the spread of the times the solver itself
// returns, not the benchmark's clock.
void SolveAll(benchmark::State& state, const std::vector<StopGraph>& boards) {
    std::vector<double> seconds(boards.size());
    int64_t states = 0;
    int solved = 0, unsolvable = 0, stopped = 0;
    for (auto _ : state) {
        // The tallies start afresh and the seconds are overwritten on each pass, so the counters
        // describe the last pass alone, not a sum over passes.
        states = 0;
        solved = unsolvable = stopped = 0;
        for (size_t i = 0; i < boards.size(); ++i) {
            const SolveResult result = Solve(boards[i]);
            benchmark::DoNotOptimize(result.states);
            seconds[i] = result.seconds;
            states += result.states;
            solved += result.status == SolveStatus::Solved;
            unsolvable += result.status == SolveStatus::Unsolvable;
            stopped += result.status == SolveStatus::Stopped;
        }
    }
    // The percentiles and sorted.back() below need at least one entry.
    if (boards.empty()) {
        state.SkipWithError("no boards");
        return;
    }
    double total = 0;
    for (double s : seconds) total += s;
    std::vector<double> sorted = seconds;
    std::sort(sorted.begin(), sorted.end());
    state.counters["boards"] = static_cast<double>(boards.size());
    state.counters["solved"] = solved;
    state.counters["unsolvable"] = unsolvable;
    state.counters["stopped"] = stopped;
    // With 225 boards this takes index 112, the exact middle, and the next line takes index 202.
    // An even count takes the upper of the two middle values: index 2 of 4.
    state.counters["median_ms"] = sorted[sorted.size() / 2] * 1000.0;
    state.counters["p90_ms"] = sorted[sorted.size() * 9 / 10] * 1000.0;
    state.counters["max_ms"] = sorted.back() * 1000.0;
    // The times are in seconds, so 0.2 is the 200 ms limit; a board at exactly the limit is not
    // counted.
    state.counters["over_200ms"] = static_cast<double>(std::count_if(sorted.begin(), sorted.end(), [](double s) { return s > 0.2; }));
    // Both figures come from the last pass, and a total too small to measure gives 0 instead of a
    // division by zero.
    state.counters["states_per_s"] = total > 0 ? static_cast<double>(states) / total : 0.0;
}

void BM_SolveGeneratedBoards(benchmark::State& state) {
    // Being static, the boards are generated on the first call only, and before the timed loop
    // starts, so their making is not in the figure.
    static const std::vector<StopGraph> boards = GeneratedBoards();
    SolveAll(state, boards);
}
// One iteration is one pass over the whole set; without the fixed count the library would choose
// the number of passes itself.
BENCHMARK(BM_SolveGeneratedBoards)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SolveShippedLevels(benchmark::State& state) {
    // Reading the images and building the graphs happens once and outside the timed loop, as with
    // the generated boards.
    static const std::vector<StopGraph> levels = ShippedLevelGraphs();
    SolveAll(state, levels);
}
BENCHMARK(BM_SolveShippedLevels)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
