#include "tools/levels/LevelGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "tools/levels/Board.h"
#include "tools/levels/DeadEnds.h"
#include "tools/levels/LevelDrawing.h"
#include "tools/levels/RoomSketch.h"
#include "tools/levels/SeededRandom.h"
#include "tools/levels/Solver.h"
#include "tools/levels/StopGraph.h"
#include "tools/levels/WallShapes.h"

namespace levels {

namespace {

constexpr int Attempts = 40;       // fresh rooms tried
constexpr int StepsPerAttempt = 60; // shapes added or taken away in one room
constexpr int Unusable = std::numeric_limits<int>::max();

// Bounded by states only, never by time, so that a seed drafts the same board on any machine.
SolveOptions DraftSolveOptions() {
    SolveOptions options;
    options.maxStates = 200'000;
    options.maxSeconds = 1e6;
    return options;
}

using Shape = std::vector<Cell>;

struct Draft {
    std::vector<Shape> shapes;
    int distance = Unusable; // how far the proven minimum is from the target
    int squares = 0; // mud the animal can paint, counted on unusable drafts too to steer the search
    std::optional<GeneratedLevel> level;

    // Nearer the target, or as near with more floor: a room, not a maze of wall.
    bool AtLeastAsGoodAs(const Draft& other) const {
        return distance < other.distance || (distance == other.distance && squares >= other.squares);
    }
};

std::optional<StopGraph> GraphOf(const RoomSketch& sketch) {
    const std::optional<CompiledLevel> compiled = LevelDrawing::Compile(sketch.Drawing({}));
    const std::optional<Board> board =
        compiled ? Board::FromImage(compiled->image, nullptr, compiled->objects) : std::nullopt;
    return board ? StopGraph::Build(*board) : std::nullopt;
}

// A slide that leaves its row or column went through a portal.
bool GoesThroughPortal(const StopGraph& graph, const Slide& slide) {
    const Cell from = graph.StopCell(slide.from);
    const Cell to = graph.StopCell(slide.to);
    switch (slide.swipe) {
    case Swipe::Up: return to.x != from.x || to.z <= from.z;
    case Swipe::Down: return to.x != from.x || to.z >= from.z;
    case Swipe::Right: return to.z != from.z || to.x <= from.x;
    case Swipe::Left: return to.z != from.z || to.x >= from.x;
    }
    return false;
}

// Mud that no slide ever crosses can never be painted: it becomes wall, part of the room's shape.
// Returns the squares left.
int WallUpUnpainted(RoomSketch& sketch, const StopGraph& graph) {
    const Board& board = graph.GetBoard();
    const std::vector<bool> painted = graph.CrossedSquares();
    for (int square = 0; square < board.SquareCount(); ++square) {
        const Cell cell = board.SquareCell(square);
        if (!painted[square] && !sketch.Reserved(cell)) {
            sketch.SetWall(cell);
        }
    }
    return static_cast<int>(std::count(painted.begin(), painted.end(), true));
}

class Drafter {
public:
    explicit Drafter(const GenerateRequest& request) : request(request), random(request.seed) {}

    GenerateOutcome Run() {
        std::optional<int> closest;
        int closestDistance = Unusable;
        for (int attempt = 0; attempt < Attempts; ++attempt) {
            const Draft draft = DraftRoom();
            if (draft.distance <= request.band) {
                return {draft.level, {}};
            }
            if (draft.distance < closestDistance) {
                closestDistance = draft.distance;
                closest = draft.level->minimum;
            }
        }
        std::string failure = "no board found with a minimum within " + std::to_string(request.band) + " of " +
                              std::to_string(request.targetSwipes) + " swipes in " + std::to_string(Attempts) +
                              " rooms";
        if (closest) {
            failure += " (the closest took " + std::to_string(*closest) + ")";
        }
        return {std::nullopt, failure + "; try another seed, size or target"};
    }

private:
    // One room: a fresh start and portals, a scatter of wall shapes, then a shape added or taken
    // away at a time, keeping each change that brings the minimum no further from the target.
    Draft DraftRoom() {
        base = FreshRoom();
        Draft current;
        const int area = (request.width - 2) * (request.height - 2);
        const int shapes = random.Between(area / 14, area / 8);
        for (int i = 0; i < shapes; ++i) {
            current.shapes.push_back(RandomShape());
        }
        Judge(current);
        for (int step = 0; step < StepsPerAttempt && current.distance > request.band; ++step) {
            Draft next = Changed(current);
            Judge(next);
            if (next.AtLeastAsGoodAs(current)) {
                current = std::move(next);
            }
        }
        return current;
    }

    RoomSketch FreshRoom() {
        const Cell start{random.Between(1, request.width - 2), random.Between(1, request.height - 2)};
        RoomSketch room(request.width, request.height, start);
        if (request.portals) {
            const SketchPortal first = RandomDoor();
            SketchPortal second = RandomDoor();
            while (second.cell == first.cell || second.Exit() == first.Exit()) {
                second = RandomDoor();
            }
            room.SetPortalPair(first, second);
        }
        return room;
    }

    // A portal in the outer wall (not a corner), letting out into the room.
    SketchPortal RandomDoor() {
        const Swipe inward = AllSwipes[random.Below(4)];
        switch (inward) {
        case Swipe::Up: return {{random.Between(1, request.width - 2), 0}, inward};
        case Swipe::Down: return {{random.Between(1, request.width - 2), request.height - 1}, inward};
        case Swipe::Right: return {{0, random.Between(1, request.height - 2)}, inward};
        case Swipe::Left: return {{request.width - 1, random.Between(1, request.height - 2)}, inward};
        }
        return {};
    }

    // A straight bar, sometimes bent into an L at its end.
    Shape RandomShape() {
        const int longest = std::max(2, std::min(request.width, request.height) / 2 - 1);
        Cell cell{random.Between(1, request.width - 2), random.Between(1, request.height - 2)};
        Swipe heading = AllSwipes[random.Below(4)];
        const int length = random.Between(1, longest);
        const int arm = random.Below(3) == 0 ? random.Between(1, 2) : 0;
        Shape shape;
        for (int i = 0; i < length + arm && base.Inside(cell); ++i) {
            shape.push_back(cell);
            if (i + 1 == length && arm > 0) {
                heading = Bent(heading);
            }
            cell = Step(cell, heading);
        }
        return shape;
    }

    // A quarter turn either way.
    Swipe Bent(Swipe heading) {
        const bool left = random.Below(2) == 0;
        if (heading == Swipe::Up || heading == Swipe::Down) {
            return left ? Swipe::Left : Swipe::Right;
        }
        return left ? Swipe::Up : Swipe::Down;
    }

    // Too short: more walls make more stops to visit; too long: fewer. Either way, now and then
    // the other change, so that a room does not get stuck.
    Draft Changed(const Draft& draft) {
        Draft next{draft.shapes, Unusable, 0, std::nullopt};
        const bool tooShort = !draft.level || draft.level->minimum < request.targetSwipes;
        const bool add = next.shapes.empty() || (random.Below(10) < 7) == tooShort;
        if (add) {
            next.shapes.push_back(RandomShape());
        } else {
            next.shapes.erase(next.shapes.begin() + random.Below(static_cast<int>(next.shapes.size())));
        }
        return next;
    }

    void Judge(Draft& draft) const {
        draft.distance = Unusable;
        draft.squares = 0;
        draft.level.reset();
        RoomSketch room = base;
        for (const Shape& shape : draft.shapes) {
            for (Cell cell : shape) {
                if (!room.Reserved(cell)) {
                    room.SetWall(cell);
                }
            }
        }
        const std::optional<StopGraph> rough = GraphOf(room);
        if (!rough) {
            return;
        }
        draft.squares = WallUpUnpainted(room, *rough);
        const std::optional<StopGraph> graph = GraphOf(room);
        if (!graph || !WallsFormShapes(graph->GetBoard()) || !MostlyFloor(graph->GetBoard()) || (request.portals && !UsesPortals(*graph)) ||
            !FindDeadEnds(*graph).empty()) {
            return;
        }
        const SolveResult solve = Solve(*graph, DraftSolveOptions());
        if (solve.status != SolveStatus::Solved || !solve.script) {
            return;
        }
        const int minimum = static_cast<int>(solve.script->size());
        const std::string script = FormatScript(*solve.script);
        draft.distance = std::abs(minimum - request.targetSwipes);
        draft.level = GeneratedLevel{Describe(room, minimum, script), minimum, script};
    }

    // At least half the inside stays mud, so that the walls stand in a room rather than fill it.
    bool MostlyFloor(const Board& board) const {
        return board.SquareCount() * 2 >= (request.width - 2) * (request.height - 2);
    }

    static bool UsesPortals(const StopGraph& graph) {
        return std::any_of(graph.Slides().begin(), graph.Slides().end(),
                           [&graph](const Slide& slide) { return GoesThroughPortal(graph, slide); });
    }

    std::string Describe(const RoomSketch& room, int minimum, const std::string& script) const {
        return room.Drawing({"Drafted from seed " + std::to_string(request.seed) + ", " +
                                 std::to_string(request.width) + "x" + std::to_string(request.height) +
                                 ", asked for " + std::to_string(request.targetSwipes) + " swipes",
                             "Fewest swipes " + std::to_string(minimum) + ": " + script});
    }

    const GenerateRequest& request;
    SeededRandom random;
    RoomSketch base{3, 3, {1, 1}};
};

} // namespace

bool LevelGenerator::SetMechanics(std::string_view list, GenerateRequest& request, std::string* error) {
    size_t begin = 0;
    while (begin <= list.size()) {
        const size_t end = std::min(list.find(',', begin), list.size());
        const std::string_view name = list.substr(begin, end - begin);
        if (name == "portals") {
            request.portals = true;
        } else if (!name.empty()) {
            if (error) {
                *error = "the generator cannot place \"" + std::string(name) +
                         "\": it drafts only what the solver models, which is portals";
            }
            return false;
        }
        begin = end + 1;
    }
    return true;
}

GenerateOutcome LevelGenerator::Generate(const GenerateRequest& request) {
    const auto side = [](int length) { return length >= MinSide && length <= MaxSide; };
    if (!side(request.width) || !side(request.height)) {
        return {std::nullopt, "a drafted board is " + std::to_string(MinSide) + " to " + std::to_string(MaxSide) +
                                  " cells on a side, outer walls included"};
    }
    if (request.targetSwipes < 1) {
        return {std::nullopt, "the target must be at least one swipe"};
    }
    return Drafter(request).Run();
}

} // namespace levels
