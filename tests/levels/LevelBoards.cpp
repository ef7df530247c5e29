#include "LevelBoards.h"

#include <cstdlib>
#include <stdexcept>

#include "tools/levels/LevelDrawing.h"

namespace levels::test {

eng::Image ImageOf(const std::vector<std::string>& rows) {
    std::string text = "legend\n# preto\n. cinza50\no amarelo10_00\nS verde10_00\n_ branco\nboard\n";
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    std::string error;
    const std::optional<eng::Image> image = LevelDrawing::Compile(text, &error);
    if (!image) {
        throw std::runtime_error("bad test drawing: " + error);
    }
    return *image;
}

StopGraph GraphOf(const std::vector<std::string>& rows) {
    std::string error;
    const std::optional<Board> board = Board::FromImage(ImageOf(rows), &error);
    std::optional<StopGraph> graph = board ? StopGraph::Build(*board, &error) : std::nullopt;
    if (!graph) {
        throw std::runtime_error("bad test board: " + error);
    }
    return *graph;
}

std::filesystem::path ContentDir() {
    const char* content = std::getenv("MUD_CONTENT");
    return content ? std::filesystem::path(content) : std::filesystem::path(MUD_SOURCE_DIR) / "content";
}

} // namespace levels::test
