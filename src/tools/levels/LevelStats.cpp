#include "tools/levels/LevelStats.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/levels/Catalogue.h"
#include "tools/levels/LevelAnalysis.h"
#include "tools/levels/SolveReport.h"

namespace levels {

namespace {

using Row = std::vector<std::string>;

Row RowOf(const CatalogueEntry& entry, const std::filesystem::path& levelsDir, const SolveOptions& options) {
    std::string error;
    const std::optional<LevelSource> source = LevelSource::Read(levelsDir / entry.image, &error);
    const std::optional<LevelAnalysis> level = source ? LevelAnalysis::Of(*source, options, &error) : std::nullopt;
    if (!level) {
        return {entry.name, "error: " + error};
    }
    const Board& board = level->graph.GetBoard();
    char milliseconds[32];
    std::snprintf(milliseconds, sizeof milliseconds, "%.2f", level->solve.seconds * 1000.0);
    return {entry.name,
            std::to_string(board.Width()) + "x" + std::to_string(board.Height()),
            std::to_string(board.SquareCount()),
            std::to_string(board.CoinCount()),
            std::to_string(level->graph.StopCount()),
            SolveReport::Verdict(level->solve),
            std::to_string(level->deadEnds.size()),
            std::to_string(level->solve.states),
            milliseconds};
}

std::string Layout(const std::vector<Row>& rows) {
    std::vector<size_t> widths;
    for (const Row& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (size_t c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    std::string text;
    for (const Row& row : rows) {
        std::string line;
        for (size_t c = 0; c < row.size(); ++c) {
            line += row[c];
            if (c + 1 < row.size()) {
                line += std::string(widths[c] - row[c].size() + 2, ' ');
            }
        }
        text += line + "\n";
    }
    return text;
}

} // namespace

std::optional<std::string> LevelStats::Table(const std::filesystem::path& contentDir, const SolveOptions& options,
                                             std::string* error) {
    const std::filesystem::path levelsDir = contentDir / "levels";
    const std::optional<std::vector<CatalogueEntry>> entries = Catalogue::Read(levelsDir / "catalogue.json", error);
    if (!entries) {
        return std::nullopt;
    }
    std::vector<Row> rows{{"level", "size", "squares", "coins", "stops", "min swipes", "dead ends", "states", "ms"}};
    for (const CatalogueEntry& entry : *entries) {
        rows.push_back(RowOf(entry, levelsDir, options));
    }
    return Layout(rows);
}

} // namespace levels
