// The level tools trace slides on their own model of the board (the stop graph); the game slides
// the animal with its physics and paints squares through triggers. Random boards played both ways
// must agree, after every swipe, on where the animal stands, which squares are painted and how
// many coins it holds: the rules of a slide are written twice, and this keeps them one.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "LevelBoards.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "game/board/GameManager.h"
#include "game/board/PlayerControl.h"
#include "game/board/SquareMudInGame.h"
#include "game/data/JsonLoad.h"
#include "tools/levels/LevelDrawing.h"
#include "tools/levels/Solver.h"
#include "tools/sim/LevelSim.h"
#include "tools/sim/ScratchDir.h"

namespace levels {
namespace {

// What a board looks like after a swipe.
struct BoardState {
    Cell animal;
    std::vector<bool> painted; // by square
    int coins = 0;
    bool won = false;
};

// The board as the stop graph plays it. The game puts a winning animal on the square it painted
// last, so the model does too.
class ModelPlay {
public:
    explicit ModelPlay(const StopGraph& graph) : graph(graph), board(graph.GetBoard()) {
        state.animal = board.Start();
        state.painted.assign(board.SquareCount(), false);
        Paint(board.SquareIndex(board.Start()));
    }

    void Play(Swipe swipe) {
        const int slide = state.won ? StopGraph::NoSlide : graph.SlideFrom(stop, swipe);
        if (slide == StopGraph::NoSlide) return;
        const Slide& path = graph.Slides()[slide];
        stop = path.to;
        state.animal = graph.StopCell(stop);
        for (int square : path.squares)
            if (!state.won) Paint(square);
    }

    const BoardState& State() const { return state; }

private:
    void Paint(int square) {
        if (state.painted[square]) return;
        state.painted[square] = true;
        const Cell cell = board.SquareCell(square);
        if (board.HasCoin(cell)) ++state.coins;
        if (++paintedCount < board.SquareCount()) return;
        state.won = true;
        state.animal = cell;
    }

    const StopGraph& graph;
    const Board& board;
    BoardState state;
    int stop = 0;
    int paintedCount = 0;
};

// The board as the running game shows it.
BoardState GameState(const Board& board, std::string* oddity) {
    BoardState state;
    state.painted.assign(board.SquareCount(), false);
    const board::PlayerControl* animal = board::PlayerControl::instance.Get();
    const eng::Vec3 at = animal ? animal->transform().position() : eng::Vec3(-1);
    state.animal = {static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.z))};
    if (at.x != static_cast<float>(state.animal.x) || at.z != static_cast<float>(state.animal.z))
        *oddity += "the animal rests off the grid at (" + std::to_string(at.x) + ", " + std::to_string(at.z) + "); ";
    for (const board::SquareMudInGame* square : eng::Engine::Get().FindObjectsOfType<board::SquareMudInGame>(true)) {
        const eng::Vec3 p = square->transform().position();
        const Cell cell{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))};
        const int index = board.Contains(cell) ? board.SquareIndex(cell) : -1;
        if (index < 0)
            *oddity += "the game has a mud square at " + ToString(cell) + " where the model has none; ";
        else if (!square->active)
            state.painted[index] = true;
    }
    if (const data::JsonLoad* record = data::JsonLoad::instance.Get()) state.coins = record->valores.actualCoins;
    const board::GameManager* manager = board::GameManager::instance.Get();
    state.won = manager && manager->endGame && !manager->dead;
    return state;
}

std::string Cells(const Board& board, const std::vector<bool>& in, const std::vector<bool>& notIn) {
    std::string cells;
    for (int square = 0; square < board.SquareCount(); ++square)
        if (in[square] && !notIn[square])
            cells += " " + ToString(board.SquareCell(square));
    return cells.empty() ? " none" : cells;
}

// Empty cells (no floor, no wall) and coins on a random walled board.
std::vector<std::string> RandomBoard(std::mt19937& random) {
    constexpr int MaxCoins = 8; // a first sub-level remembers eight coins
    const int width = 5 + random() % 5;
    const int height = 5 + random() % 5;
    std::vector<std::string> rows = test::RandomRows(random, width, height, 10 + random() % 20);
    int coins = 0;
    for (std::string& row : rows)
        for (char& cell : row) {
            if (cell == '#' && random() % 100 < 8) cell = '0'; // a saw reflector stops the animal as a wall
            if (cell != '.') continue;
            const unsigned roll = random() % 100;
            if (roll < 10)
                cell = '_';
            else if (roll < 22 && coins < MaxCoins)
                cell = 'o', ++coins;
            else if (roll < 27)
                cell = 'b';
            else if (roll < 31)
                cell = '='; // a saw track, slid over without painting
        }
    return rows;
}

struct Trial {
    unsigned seed;
    std::vector<std::string> rows;
    std::vector<Swipe> swipes;
    float frameTime;
    std::string objects; // the pairing of its portals, if it has any
};

// Two inner walls become portals 'A' and 'B' sending each other out onto a mud square beside them;
// the objects lines that pair them, or nothing when the board has no room for them.
std::string AddPortalPair(std::mt19937& random, std::vector<std::string>& rows) {
    static const std::pair<const char*, std::pair<int, int>> Ways[] = {
        {"up", {0, -1}}, {"down", {0, 1}}, {"right", {1, 0}}, {"left", {-1, 0}}};
    std::vector<std::pair<std::pair<int, int>, const char*>> spots; // (column, row of the drawing), way out
    for (int r = 1; r + 1 < static_cast<int>(rows.size()); ++r)
        for (int c = 1; c + 1 < static_cast<int>(rows[r].size()); ++c)
            for (const auto& [way, step] : Ways)
                if (rows[r][c] == '#' && (rows[r + step.second][c + step.first] == '.' || rows[r + step.second][c + step.first] == 'o'))
                    spots.push_back({{c, r}, way});
    if (spots.size() < 2) return {};
    const auto a = spots[random() % spots.size()];
    const auto b = spots[random() % spots.size()];
    if (a.first == b.first) return {};
    rows[a.first.second][a.first.first] = 'A';
    rows[b.first.second][b.first.first] = 'B';
    return std::string("A Portal direction=") + a.second + " broPortal=@B trBroPortal=@B/Exit\n" +
           "B Portal direction=" + b.second + " broPortal=@A trBroPortal=@A/Exit\n";
}

// Swipes that mostly move the animal (a few run into the wall next to it) from the start.
std::vector<Swipe> RandomWalk(std::mt19937& random, const StopGraph& graph, int length) {
    std::vector<Swipe> swipes;
    int stop = 0;
    while (static_cast<int>(swipes.size()) < length) {
        Swipe swipe = AllSwipes[random() % AllSwipes.size()];
        const bool intoWall = graph.SlideFrom(stop, swipe) == StopGraph::NoSlide;
        if (intoWall && random() % 4 != 0) continue;
        swipes.push_back(swipe);
        if (!intoWall) stop = graph.Slides()[graph.SlideFrom(stop, swipe)].to;
    }
    return swipes;
}

// Every other board keeps only the squares some slide paints and is played by the solver's
// script where it has one, so that wins are compared too; swipes after a win change nothing.
Trial MakeTrial(unsigned seed) {
    // Frame times of common windows and one falling unevenly between the physics steps.
    constexpr float FrameTimes[] = {1 / 60.0f, 1 / 144.0f, 1 / 240.0f, 0.0123f, 1 / 30.0f};
    constexpr int Swipes = 10;
    constexpr int64_t SolverStates = 200'000; // a bound on states, not time, keeps the trial the same
    std::mt19937 random(seed);
    Trial trial{seed, RandomBoard(random), {}, FrameTimes[random() % std::size(FrameTimes)], {}};
    if (seed % 3 == 0) {
        std::vector<std::string> withPortals = trial.rows;
        const std::string objects = AddPortalPair(random, withPortals);
        try {
            (void)test::GraphOf(withPortals, objects); // a pair that sends the animal round for ever is left out
            trial.rows = withPortals;
            trial.objects = objects;
        } catch (const std::runtime_error&) {
        }
    }
    const bool toWin = seed % 2 == 0;
    if (toWin) trial.rows = test::PaintableOnly(trial.rows, trial.objects);
    const StopGraph graph = test::GraphOf(trial.rows, trial.objects);
    const SolveResult solved = toWin ? Solve(graph, {SolverStates, 1e9}) : SolveResult{};
    if (solved.script) {
        trial.swipes = *solved.script;
        trial.swipes.push_back(AllSwipes[random() % AllSwipes.size()]);
    } else {
        trial.swipes = RandomWalk(random, graph, Swipes);
    }
    return trial;
}

std::string Describe(const Trial& trial, size_t swipesDone) {
    std::ostringstream text;
    text << "seed " << trial.seed << ", " << trial.frameTime << " s a frame, after swipe " << swipesDone + 1 << " ("
         << Token(trial.swipes[swipesDone]) << ") of " << FormatScript(trial.swipes)
         << "\nboard ('#' wall, '.' mud, 'o' coin, 'S' start, '_' empty, 'A' 'B' portals):\n";
    for (const std::string& row : trial.rows) text << "  " << row << "\n";
    return text.str() + trial.objects;
}

void PlayBothWays(const Trial& trial, const std::filesystem::path& dir) {
    const LevelSource level = test::SourceOf(trial.rows, trial.objects);
    const std::filesystem::path file = dir / "board.png";
    ASSERT_TRUE(eng::WritePng(file, level.image));
    const std::filesystem::path objects = LevelDrawing::ObjectsFileOf(file);
    std::filesystem::remove(objects);
    if (!level.objects.empty()) {
        ASSERT_TRUE(eng::files::WriteAtomic(objects, level.objects));
    }
    const StopGraph graph = test::GraphOf(trial.rows, trial.objects);
    const Board& board = graph.GetBoard();
    ModelPlay model(graph);
    sim::ScratchDir data;
    sim::SimOptions options;
    options.contentDir = test::ContentDir();
    options.dataDir = data.path();
    options.levelImage = file;
    options.frameTime = trial.frameTime;
    options.script = sim::ParseScript(FormatScript(trial.swipes)).value();
    bool agreed = true;
    options.afterStep = [&](size_t step) {
        if (!agreed) return;
        model.Play(trial.swipes[step]);
        std::string oddity;
        const BoardState game = GameState(board, &oddity);
        const BoardState& expected = model.State();
        agreed = oddity.empty() && game.animal == expected.animal && game.painted == expected.painted &&
                 game.coins == expected.coins && game.won == expected.won;
        EXPECT_TRUE(agreed) << Describe(trial, step) << oddity << "\nthe animal stands at " << ToString(game.animal)
                            << ", the model says " << ToString(expected.animal) << "\npainted only in the game:"
                            << Cells(board, game.painted, expected.painted)
                            << "\npainted only in the model:" << Cells(board, expected.painted, game.painted)
                            << "\ncoins " << game.coins << ", the model says " << expected.coins << "\nwon "
                            << game.won << ", the model says " << expected.won;
    };
    std::string error;
    EXPECT_TRUE(sim::RunLevel(options, &error)) << "seed " << trial.seed << ": " << error;
}

TEST(SlideModel, TheStopGraphAndTheGameAgreeOnEveryStopAndPaintedSquareOfRandomBoards) {
    constexpr unsigned Boards = 30;
    sim::ScratchDir dir;
    for (unsigned seed = 1; seed <= Boards; ++seed) PlayBothWays(MakeTrial(seed), dir.path());
}

} // namespace
} // namespace levels
