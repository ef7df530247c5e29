/*
 * Turns boards drawn as rows of characters into what the level tool tests work on. SourceOf puts a
 * fixed legend before the rows and compiles the text, GraphOf goes on to a board and its stop
 * graph, and PaintableOnly uses that graph to edit the rows. A drawing that does not compile
 * throws, so a slip in a test's rows shows up with the tool's own message.
 */
#include "LevelBoards.h"

#include <cstdlib>
#include <stdexcept>

#include "tools/levels/LevelDrawing.h"
#include "TreePaths.h"

namespace levels::test {

LevelSource SourceOf(const std::vector<std::string>& rows, const std::string& objects) {
    std::string text = "legend\n# preto\n. cinza50\no amarelo10_00\nS verde10_00\nb verde7_00\n^ vermelho10_00\n_ branco\n= azul10_05\n0 azul6_00\n"
                       "A ciano10_00\nB ciano10_00\nboard\n";
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    text += "objects\n" + objects;
    std::string error;
    std::optional<CompiledLevel> level = LevelDrawing::Compile(text, &error);
    if (!level) {
        throw std::runtime_error("bad test drawing: " + error);
    }
    return LevelSource{std::move(level->image), std::move(level->objects)};
}

eng::Image ImageOf(const std::vector<std::string>& rows) { return SourceOf(rows).image; }

StopGraph GraphOf(const std::vector<std::string>& rows, const std::string& objects) {
    std::string error;
    const LevelSource level = SourceOf(rows, objects);
    const std::optional<Board> board = Board::FromImage(level.image, &error, level.objects);
    // Build is skipped when there is no board, so error still holds the message of the step that
    // failed.
    std::optional<StopGraph> graph = board ? StopGraph::Build(*board, &error) : std::nullopt;
    if (!graph) {
        throw std::runtime_error("bad test board: " + error);
    }
    return *graph;
}

// Width and height must be at least 3, since the start is picked modulo height - 2 and width - 2.
// With wallPercent 30, remainders 0 to 29 give a wall. The start may replace either a wall or mud.
std::vector<std::string> RandomRows(std::mt19937& random, int width, int height, int wallPercent) {
    std::vector<std::string> rows(height, std::string(width, '#'));
    for (int r = 1; r + 1 < height; ++r) {
        for (int c = 1; c + 1 < width; ++c) {
            rows[r][c] = static_cast<int>(random() % 100) < wallPercent ? '#' : '.';
        }
    }
    const size_t row = 1 + random() % (height - 2);
    const size_t column = 1 + random() % (width - 2);
    rows[row][column] = 'S';
    return rows;
}

std::vector<std::string> PaintableOnly(std::vector<std::string> rows, const std::string& objects) {
    const StopGraph graph = GraphOf(rows, objects);
    const Board& board = graph.GetBoard();
    const std::vector<bool> painted = graph.CrossedSquares();
    for (int square = 0; square < board.SquareCount(); ++square) {
        const Cell cell = board.SquareCell(square);
        // Rows are listed from the top while z counts from the bottom: with 8 rows, z 1 is
        // rows[6].
        char& drawn = rows[rows.size() - 1 - cell.z][cell.x];
        if (!painted[square] && (drawn == '.' || drawn == 'b')) {
            drawn = '_';
        }
    }
    return rows;
}

std::filesystem::path ContentDir() {
    const char* content = std::getenv("MUD_CONTENT");
    // The leading :: is needed, as a plain test would mean levels::test here.
    return content ? std::filesystem::path(content) : ::test::SourceDir() / "content";
}

const std::vector<std::string>& WindingRows() {
    static const std::vector<std::string> rows{
        "#######", "####.S#", "###...#", "#...#.#", "#.o.oo#", "#.#...#", "#.#..##", "#######",
    };
    return rows;
}

} // namespace levels::test
