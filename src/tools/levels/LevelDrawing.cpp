/*
 * Turns a text drawing into a level image and the text of its objects file. The text is cut into
 * numbered lines once, and a single index then walks them in a fixed order: legend, board,
 * optional objects. The legend fills a table of colours indexed by character, and each board cell
 * is looked up in that table. The object lines are handed to DrawingObjects together with the
 * board rows. Parsing stops at the first error, so a caller gets either a complete level or
 * nothing.
 */
#include "tools/levels/LevelDrawing.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cctype>
#include <vector>

#include "game/board/ColorTable.h"
#include "tools/levels/DrawingObjects.h"

namespace levels {

namespace {

using Line = DrawingLine;

// Numbers start at 1 for the error messages, and a carriage return before the newline is dropped,
// so both styles of line end read the same. A newline at the very end adds no empty line: "a\nb\n"
// gives two lines, "a\n\nb" gives three.
std::vector<Line> SplitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(Line{number++, line});
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Applied to legend and object lines, not to board rows. A line starting with ';' never reaches
// ReadLegendLine, so ';' cannot be given a colour and a board cell holding it is refused.
bool Ignorable(std::string_view line) {
    const std::string_view trimmed = Trim(line);
    return trimmed.empty() || trimmed.front() == ';';
}

// Returns false so that a bool caller can report and leave in one statement. A null error drops
// the message.
bool Fail(std::string* error, int line, const std::string& message) {
    if (error) {
        *error = "line " + std::to_string(line) + ": " + message;
    }
    return false;
}

using Legend = std::array<std::optional<eng::Rgba>, 256>;

// "# preto": the symbol, white space, the slot name.
bool ReadLegendLine(const Line& line, Legend& legend, std::string* error) {
    const std::string_view text = Trim(line.text);
    // front() needs a non-empty text, which holds because Compile skips ignorable lines before
    // calling.
    const unsigned char symbol = static_cast<unsigned char>(text.front());
    // Trim has already cut the end, so a symbol followed only by spaces fails the size test, while
    // "#preto" fails the white space test.
    if (text.size() < 2 || !std::isspace(static_cast<unsigned char>(text[1]))) {
        return Fail(error, line.number, "a legend line is one character, a space and a slot name");
    }
    const std::string_view name = Trim(text.substr(1));
    const int slot = board::ColorTable::IndexOfName(name);
    if (slot == board::ColorTable::NullReference) {
        return Fail(error, line.number, "'" + std::string(name) + "' is not a colour slot");
    }
    // A symbol is given once, but two symbols may share one slot.
    if (legend[symbol]) {
        return Fail(error, line.number, "'" + std::string(1, static_cast<char>(symbol)) + "' is in the legend twice");
    }
    legend[symbol] = board::ColorTable::Slots()[slot].color;
    return true;
}

} // namespace

// Only the last extension is replaced, so "a.b.png" gives "a.b.objects.json".
std::filesystem::path LevelDrawing::ObjectsFileOf(const std::filesystem::path& image) {
    std::filesystem::path objects = image;
    return objects.replace_extension(".objects.json");
}

std::optional<CompiledLevel> LevelDrawing::Compile(std::string_view text, std::string* error) {
    const std::vector<Line> lines = SplitLines(text);
    Legend legend;
    size_t i = 0;
    for (; i < lines.size() && Ignorable(lines[i].text); ++i) {}
    if (i == lines.size() || Trim(lines[i].text) != "legend") {
        Fail(error, i < lines.size() ? lines[i].number : static_cast<int>(lines.size()), "expected 'legend'");
        return std::nullopt;
    }
    for (++i; i < lines.size() && Trim(lines[i].text) != "board"; ++i) {
        if (!Ignorable(lines[i].text) && !ReadLegendLine(lines[i], legend, error)) {
            return std::nullopt;
        }
    }
    if (i == lines.size()) {
        Fail(error, static_cast<int>(lines.size()), "expected 'board' after the legend");
        return std::nullopt;
    }
    // The search starts at the 'board' line itself, so the range of rows below may be empty but
    // never runs backwards.
    const auto objectsLine = std::find_if(lines.begin() + static_cast<long>(i), lines.end(),
                                          [](const Line& line) { return Trim(line.text) == "objects"; });
    std::vector<Line> rows(lines.begin() + static_cast<long>(i) + 1, objectsLine);
    // Blank lines after the board are spacing, not rows. One between two rows stays and fails the
    // width test.
    while (!rows.empty() && Trim(rows.back().text).empty()) {
        rows.pop_back();
    }
    if (rows.empty() || rows.front().text.empty()) {
        Fail(error, lines[i].number, "the board has no rows");
        return std::nullopt;
    }
    CompiledLevel level;
    eng::Image& image = level.image;
    image.width = static_cast<int>(rows.front().text.size());
    image.height = static_cast<int>(rows.size());
    image.pixels.resize(static_cast<size_t>(image.width) * image.height);
    for (int r = 0; r < image.height; ++r) {
        const Line& row = rows[r];
        if (static_cast<int>(row.text.size()) != image.width) {
            Fail(error, row.number, "the row is " + std::to_string(row.text.size()) + " cells wide, the first is " +
                                        std::to_string(image.width));
            return std::nullopt;
        }
        for (int x = 0; x < image.width; ++x) {
            // The cast keeps bytes of 128 and above at indexes 128 to 255 where char is signed.
            const std::optional<eng::Rgba>& color = legend[static_cast<unsigned char>(row.text[x])];
            if (!color) {
                Fail(error, row.number, "column " + std::to_string(x + 1) + ": '" + std::string(1, row.text[x]) +
                                            "' is not in the legend");
                return std::nullopt;
            }
            // With a height of 3, r = 0 goes to y = 2 and r = 2 to y = 0.
            image.At(x, image.height - 1 - r) = *color; // the top row of the drawing is the top of the image
        }
    }
    if (objectsLine == lines.end()) return level;
    // These rows keep the drawing's order, top first, unlike the flipped image.
    std::vector<std::string_view> board;
    for (const Line& row : rows) board.push_back(row.text);
    std::vector<Line> objectLines;
    std::copy_if(objectsLine + 1, lines.end(), std::back_inserter(objectLines),
                 [](const Line& line) { return !Ignorable(line.text); });
    std::optional<std::string> objects = DrawingObjects::Compile(board, objectLines, error);
    if (!objects) return std::nullopt;
    level.objects = std::move(*objects);
    return level;
}

} // namespace levels
