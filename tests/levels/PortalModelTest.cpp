// The level tools on boards with portals: slides go on out of the partner, the solver and the dead
// ends see it, and a portal that cannot work is an error.
#include <gtest/gtest.h>

#include "tools/levels/DeadEnds.h"
#include "tools/levels/LevelAnalysis.h"
#include "tools/levels/LevelDrawing.h"

namespace levels {
namespace {

// The standard legend with portals: A B C take in, a b let out only.
LevelSource Drawn(const std::vector<std::string>& rows, const std::string& objects) {
    std::string text = "legend\n# preto\n. cinza50\no amarelo10_00\nS verde10_00\n_ branco\n"
                       "A ciano10_00\nB ciano10_00\nC vermelho10_05\na ciano7_00\nb vermelho6_00\nboard\n";
    for (const std::string& row : rows) text += row + "\n";
    text += "objects\n" + objects;
    std::string error;
    std::optional<CompiledLevel> level = LevelDrawing::Compile(text, &error);
    if (!level) throw std::runtime_error("bad test drawing: " + error);
    return LevelSource{level->image, level->objects};
}

std::optional<LevelAnalysis> Analyse(const std::vector<std::string>& rows, const std::string& objects,
                                     std::string* error = nullptr) {
    return LevelAnalysis::Of(Drawn(rows, objects), SolveOptions{}, error);
}

// Two rooms: B takes the animal out of A heading down, A out of B heading up.
const std::vector<std::string> TwoRooms = {
    "#########",
    "#A..#..S#",
    "#...#...#",
    "#...#..B#",
    "#########",
};
const std::string TwoRoomsPair = "A Portal direction=down broPortal=@B trBroPortal=@B/Exit\n"
                                 "B Portal direction=up broPortal=@A trBroPortal=@A/Exit\n";

TEST(PortalModel, ASlideIntoAPortalGoesOnOutOfThePartnerItsWay) {
    const std::optional<LevelAnalysis> level = Analyse(TwoRooms, TwoRoomsPair);
    ASSERT_TRUE(level);
    const StopGraph& graph = level->graph;
    const Slide& down = graph.Slides()[static_cast<size_t>(graph.SlideFrom(0, Swipe::Down))];
    EXPECT_EQ(graph.StopCell(down.to), (Cell{1, 1})) << "out of A at (1, 2), down to the wall";
    std::vector<Cell> painted;
    for (int square : down.squares) painted.push_back(graph.GetBoard().SquareCell(square));
    EXPECT_EQ(painted, (std::vector<Cell>{{7, 2}, {1, 2}, {1, 1}})) << "the exit point is painted too";
    const int back = graph.SlideFrom(graph.StopIndexOf({1, 1}), Swipe::Up);
    EXPECT_EQ(graph.StopCell(graph.Slides()[static_cast<size_t>(back)].to), (Cell{7, 3}));
}

// Hand-checked: R enters A and comes out at (6, 1) against the east wall; U climbs to (6, 3);
// L reaches (5, 3). Two swipes never paint all six squares.
TEST(PortalModel, TheSolverFindsTheHandCheckedMinimumThroughAPortal) {
    const std::optional<LevelAnalysis> level = Analyse(
        {
            "########",
            "#S.A#..#",
            "######.#",
            "#####a.#",
            "########",
        },
        "A Portal broPortal=@a trBroPortal=@a/Exit\na Portal direction=right\n");
    ASSERT_TRUE(level);
    ASSERT_EQ(level->solve.status, SolveStatus::Solved);
    EXPECT_EQ(FormatScript(*level->solve.script), "R U L");
}

// From the pocket's top the animal may slide into A; a one-way exit leaves the pocket behind for
// good, a two-way pair lets it come back.
const std::vector<std::string> PocketAndRoom = {
    "########",
    "#.SA#..#",
    "#.####.#",
    "#.##a..#",
    "########",
};

TEST(PortalModel, AOneWayPortalMakesADeadEndATwoWayPairDoesNot) {
    const std::optional<LevelAnalysis> oneWay =
        Analyse(PocketAndRoom, "A Portal direction=left broPortal=@a trBroPortal=@a/Exit\na Portal direction=right\n");
    ASSERT_TRUE(oneWay);
    std::vector<Cell> stops;
    for (const DeadEnd& deadEnd : oneWay->deadEnds) stops.push_back(deadEnd.stop);
    EXPECT_EQ(stops, (std::vector<Cell>{{6, 1}, {6, 3}, {5, 1}, {5, 3}}));
    ASSERT_EQ(oneWay->solve.status, SolveStatus::Solved);
    EXPECT_EQ(oneWay->solve.script->size(), 6u) << "the pocket and the west end first, then through";

    std::vector<std::string> twoWay = PocketAndRoom;
    twoWay[3][4] = 'B';
    const std::optional<LevelAnalysis> both =
        Analyse(twoWay, "A Portal direction=left broPortal=@B trBroPortal=@B/Exit\n"
                        "B Portal direction=right broPortal=@A trBroPortal=@A/Exit\n");
    ASSERT_TRUE(both);
    EXPECT_TRUE(both->deadEnds.empty());
}

TEST(PortalModel, PortalsThatCannotWorkAreErrors) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        const char* objects;
        const char* error;
    };
    const Case cases[] = {
        {"unpaired", {"######", "#S.A.#", "######"}, "", "the portal at (3, 1) sends nowhere"},
        {"half paired", {"######", "#S.A.#", "######"}, "A Portal broPortal=@A\n", "the portal at (3, 1) sends nowhere"},
        {"out into a wall",
         {"#######", "#S.A..#", "#...a.#", "#######"},
         "A Portal broPortal=@a trBroPortal=@a/Exit\na Portal direction=down\n",
         "the portal at (3, 2) lets the animal out at (4, 0), where it cannot stand"},
        {"a place the tools cannot tell",
         {"######", "#S.A.#", "######"},
         "A Portal broPortal=@A trBroPortal=@A/Look\n",
         "which the tools cannot place"},
        {"round for ever",
         {"#######", "#A.S.B#", "#######"},
         "A Portal direction=right broPortal=@B trBroPortal=@B/Exit\n"
         "B Portal direction=left broPortal=@A trBroPortal=@A/Exit\n",
         "goes round through portals for ever"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(Analyse(c.rows, c.objects, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
} // namespace levels
