/*
 * Turns curve points into rows of strings under a header, then pads them into a plain-text table.
 * Cells are text before layout starts, so widths are measured on what gets printed.
 */
#include "tools/levels/LevelStats.h"

#include <algorithm>

namespace levels {

namespace {

using Row = std::vector<std::string>;

std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += (text.empty() ? "" : ",") + word;
    }
    return text.empty() ? "-" : text;
}

Row RowOf(const CurvePoint& point) {
    // A point with zero width gets a row of two cells, which puts its verdict in the size column.
    if (point.width == 0) {
        return {point.name, point.verdict};
    }
    return {point.name,
            std::to_string(point.width) + "x" + std::to_string(point.height),
            std::to_string(point.squares),
            point.minimum ? std::to_string(*point.minimum) : point.verdict,
            point.modelled ? std::to_string(point.deadEnds) : "-",
            point.hardOnlyObjects ? "yes" : "-",
            Joined(point.mechanics),
            point.cliff ? "drop of more than a third" : ""};
}

std::string Layout(const std::vector<Row>& rows) {
    std::vector<size_t> widths;
    for (const Row& row : rows) {
        // Rows may differ in length, so the widths grow to the longest row seen.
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
                // Pads to the column width plus two: in a column 5 wide, "1A" gets 5 - 2 + 2 = 5
                // spaces.
                line += std::string(widths[c] - row[c].size() + 2, ' ');
            }
        }
        // Trims the padding left before an empty last cell. On a blank line npos + 1 wraps to 0,
        // which erases it all.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

} // namespace

std::string LevelStats::Table(const std::vector<CurvePoint>& curve) {
    std::vector<Row> rows{{"level", "size", "squares", "min swipes", "dead ends", "hard", "mechanics", ""}};
    for (const CurvePoint& point : curve) {
        rows.push_back(RowOf(point));
    }
    return Layout(rows);
}

} // namespace levels
