/*
 * Compiles the object lines of a level drawing into JSON text, with one entry per tile or object
 * below a tile. ReadLine takes a line apart from left to right: the parsing helpers share a
 * string_view named rest and cut off its front what they have consumed. DrawnRows turns board
 * characters and coordinates into cells, and Entries merges what several lines say about the same
 * object. A parsing error is thrown as a Failure and caught in Compile, which adds the line number
 * and gives up at the first bad line.
 */
#include "tools/levels/DrawingObjects.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

namespace levels {

namespace {

using OrderedJson = nlohmann::ordered_json;

// Thrown by the helpers without a line number, which they do not know; Compile puts it in front.
struct Failure {
    std::string message;
};

bool Space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

void SkipSpaces(std::string_view& rest) {
    while (!rest.empty() && Space(rest.front())) rest.remove_prefix(1);
}

// Up to white space, or also up to a list's comma or end inside a list; a (column,row) stays whole.
std::string_view TakeToken(std::string_view& rest, bool inList) {
    // The token may come out empty, when rest is empty or starts with white space; callers test
    // for that.
    size_t end = 0;
    bool inCell = false;
    for (; end < rest.size() && !Space(rest[end]); ++end) {
        // The comma inside a coordinate must not end a list item: from "@(3,1),@B]" the first
        // token is "@(3,1)".
        if (rest[end] == '(' || rest[end] == ')') inCell = rest[end] == '(';
        if (inList && !inCell && (rest[end] == ',' || rest[end] == ']')) break;
    }
    const std::string_view token = rest.substr(0, end);
    rest.remove_prefix(end);
    return token;
}

struct CellTarget {
    std::vector<std::pair<int, int>> cells; // (x, z)
    std::string after;                      // "/path" and ":Type" as written
};

// Maps drawing positions to cells. The first row's length counts as the width of the whole board,
// so there must be at least one row and the others must be no shorter than it.
class DrawnRows {
public:
    explicit DrawnRows(const std::vector<std::string_view>& rows) : rows_(rows) {}

    // "A..." or "(3,1)...": the cells it names and what follows them.
    CellTarget Cells(std::string_view text) const {
        CellTarget target;
        if (text.empty()) throw Failure{"expected a cell: a board character or (column,row)"};
        if (text.front() == '(') {
            const size_t close = text.find(')');
            if (close == std::string_view::npos) throw Failure{"'" + std::string(text) + "': expected (column,row)"};
            target.cells.push_back(Coordinates(text.substr(1, close - 1)));
            target.after = text.substr(close + 1);
        } else {
            // Rows come top first but z counts from the bottom, so on a board 5 high row 0 has z =
            // 4. A character drawn several times yields all its cells, from the top row down and
            // left to right.
            for (int r = 0; r < Height(); ++r)
                for (int x = 0; x < Width(); ++x)
                    if (rows_[r][x] == text.front()) target.cells.emplace_back(x, Height() - 1 - r);
            if (target.cells.empty()) throw Failure{"'" + std::string(1, text.front()) + "' is not drawn on the board"};
            target.after = text.substr(1);
        }
        return target;
    }

private:
    int Width() const { return static_cast<int>(rows_.front().size()); }
    int Height() const { return static_cast<int>(rows_.size()); }

    std::pair<int, int> Coordinates(std::string_view text) const {
        // These starting values also catch numbers too large for int: from_chars consumes the
        // digits but leaves the value alone, so -1 remains and the range test below rejects it.
        int x = -1, z = -1;
        const size_t comma = text.find(',');
        const std::string_view xs = text.substr(0, comma);
        const std::string_view zs = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        // Both numbers must use up their text, so "3x,1" fails. An empty part would pass this
        // test, having nothing left over, and is therefore refused separately.
        const bool read = std::from_chars(xs.data(), xs.data() + xs.size(), x).ptr == xs.data() + xs.size() &&
                          std::from_chars(zs.data(), zs.data() + zs.size(), z).ptr == zs.data() + zs.size();
        if (!read || xs.empty() || zs.empty()) throw Failure{"(" + std::string(text) + ") is not (column,row)"};
        if (x < 0 || z < 0 || x >= Width() || z >= Height())
            throw Failure{"(" + std::string(text) + ") is not on the board, which is " + std::to_string(Width()) +
                          " by " + std::to_string(Height())};
        return {x, z};
    }

    // Refers to the caller's rows, which must outlive this object.
    const std::vector<std::string_view>& rows_;
};

std::string CellText(std::pair<int, int> cell) {
    return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")";
}

OrderedJson ParseValue(std::string_view& rest, const DrawnRows& board, bool inList);

// Expects rest to start at the opening bracket. White space and commas separate items alike, so
// "[1 2]", "[1,2]" and "[1,,2]" give the same list; an item may itself be a list, since ParseValue
// comes back here.
OrderedJson ParseList(std::string_view& rest, const DrawnRows& board) {
    rest.remove_prefix(1);
    OrderedJson list = OrderedJson::array();
    for (;;) {
        while (!rest.empty() && (Space(rest.front()) || rest.front() == ',')) rest.remove_prefix(1);
        if (rest.empty()) throw Failure{"a list is not closed with ]"};
        if (rest.front() == ']') {
            rest.remove_prefix(1);
            return list;
        }
        list.push_back(ParseValue(rest, board, true));
    }
}

OrderedJson ParseText(std::string_view& rest) {
    // Starts past the opening quote. A backslash skips the character after it, so an escaped quote
    // does not end the text; that skip can overshoot the end, hence >= in the test below.
    size_t end = 1;
    while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
    if (end >= rest.size()) throw Failure{"a text is not closed with \""};
    // The quotes are kept so that the JSON parser resolves the escapes; with exceptions turned
    // off, a bad text comes back as discarded.
    const OrderedJson text = OrderedJson::parse(rest.substr(0, end + 1), nullptr, false);
    if (text.is_discarded()) throw Failure{"'" + std::string(rest.substr(0, end + 1)) + "' is not a valid text"};
    rest.remove_prefix(end + 1);
    return text;
}

// Rewrites a drawing reference to coordinates: if B is drawn only at (2,0), "@B/Exit" becomes
// "@2,0/Exit". A character on several cells is refused, as the reference would be ambiguous.
OrderedJson Reference(std::string_view token, const DrawnRows& board) {
    const CellTarget target = board.Cells(token.substr(1));
    if (target.cells.size() != 1)
        throw Failure{"'" + std::string(token) + "': '" + std::string(1, token[1]) + "' is drawn on " +
                      std::to_string(target.cells.size()) + " cells; a reference names one (or give (column,row))"};
    if (!target.after.empty() && target.after.front() != '/' && target.after.front() != ':')
        throw Failure{"'" + std::string(token) + "': after the cell comes /path or :Type"};
    const auto [x, z] = target.cells.front();
    return "@" + std::to_string(x) + "," + std::to_string(z) + target.after;
}

OrderedJson Word(std::string_view token) {
    if (token == "true") return true;
    if (token == "false") return false;
    // Only what JSON accepts as a number becomes one: -3 and 1.5 do, while 007, +5 and null stay
    // strings.
    const OrderedJson number = OrderedJson::parse(token, nullptr, false);
    if (!number.is_discarded() && number.is_number()) return number;
    return std::string(token);
}

OrderedJson ParseValue(std::string_view& rest, const DrawnRows& board, bool inList) {
    if (rest.empty() || Space(rest.front())) throw Failure{"expected a value after ="};
    if (rest.front() == '[') return ParseList(rest, board);
    if (rest.front() == '"') return ParseText(rest);
    const std::string_view token = TakeToken(rest, inList);
    if (token.empty()) throw Failure{"expected a value"};
    return token.front() == '@' ? Reference(token, board) : Word(token);
}

// One cell's entry, by (x, z, path below the tile).
using EntryKey = std::tuple<int, int, std::string>;

// Keeps entries in the order they are first mentioned, with a map to find them again. The map
// holds positions rather than pointers because the list may move its elements as it grows.
struct Entries {
    std::map<EntryKey, size_t> indexOf;
    OrderedJson list = OrderedJson::array();

    // Finds the entry or appends an empty one. The reference is good only until another entry is
    // added.
    OrderedJson& EntryAt(int x, int z, const std::string& object) {
        const auto [it, added] = indexOf.try_emplace({x, z, object}, list.size());
        if (added) {
            OrderedJson entry = {{"cell", {x, z}}};
            if (!object.empty()) entry["object"] = object;
            entry["components"] = OrderedJson::object();
            list.push_back(std::move(entry));
        }
        return list[it->second];
    }
    OrderedJson& At(int x, int z, const std::string& object) { return EntryAt(x, z, object)["components"]; }
};

// "hard" in place of a component: what the target names is there in hard mode only.
constexpr std::string_view HardOnlyWord = "hard";

void MarkHardOnly(const CellTarget& target, const std::string& object, std::string_view rest, Entries& entries) {
    SkipSpaces(rest);
    if (!rest.empty()) throw Failure{"nothing follows hard, not '" + std::string(TakeToken(rest, false)) + "'"};
    for (const auto& cell : target.cells) {
        // The mark may come before or after the lines that set components; an entry made here has
        // an empty components object until one does.
        OrderedJson& entry = entries.EntryAt(cell.first, cell.second, object);
        if (entry.contains("hardOnly")) throw Failure{CellText(cell) + " is marked hard on an earlier line too"};
        entry["hardOnly"] = true;
    }
}

void ReadLine(std::string_view rest, const DrawnRows& board, Entries& entries) {
    SkipSpaces(rest);
    const CellTarget target = board.Cells(TakeToken(rest, false));
    if (!target.after.empty() && target.after.front() != '/') throw Failure{"after the cell comes /path or a space"};
    const std::string object = target.after.empty() ? std::string() : target.after.substr(1);
    SkipSpaces(rest);
    const std::string type(TakeToken(rest, false));
    if (type.empty()) throw Failure{"expected a component type after the cell"};
    // Tested before any field is read, so a component type called "hard" cannot be set.
    if (type == HardOnlyWord) return MarkHardOnly(target, object, rest, entries);
    OrderedJson fields = OrderedJson::object();
    for (SkipSpaces(rest); !rest.empty(); SkipSpaces(rest)) {
        // The name is all that stands before the next equals sign, so in "speed 2 x=1" it would be
        // "speed 2 x"; the white space in it gives the missing value away.
        const size_t equals = rest.find('=');
        const std::string_view name = rest.substr(0, equals);
        if (equals == std::string_view::npos || name.empty() || std::any_of(name.begin(), name.end(), Space))
            throw Failure{"expected field=value, not '" + std::string(TakeToken(rest, false)) + "'"};
        rest.remove_prefix(equals + 1);
        const std::string field(name);
        // Catches a repeat within one line; the loop over the cells below catches one across
        // lines.
        if (fields.contains(field)) throw Failure{field + " is given twice"};
        fields[field] = ParseValue(rest, board, false);
    }
    if (fields.empty()) throw Failure{"expected field=value after " + type};
    for (const auto& cell : target.cells) {
        // Creates the component at first use, so lines naming different fields of one component
        // add up. A field already set is an error, not an override, even when the earlier line
        // reached the cell by another target, such as a character instead of coordinates.
        OrderedJson& component = entries.At(cell.first, cell.second, object)[type];
        for (const auto& [name, value] : fields.items()) {
            if (component.contains(name))
                throw Failure{type + "." + name + " of " + CellText(cell) + " is set on an earlier line too"};
            component[name] = value;
        }
    }
}

} // namespace

std::optional<std::string> DrawingObjects::Compile(const std::vector<std::string_view>& rows,
                                                   const std::vector<DrawingLine>& lines, std::string* error) {
    const DrawnRows board(rows);
    Entries entries;
    for (const DrawingLine& line : lines) {
        try {
            ReadLine(line.text, board, entries);
        } catch (const Failure& failure) {
            if (error) *error = "line " + std::to_string(line.number) + ": " + failure.message;
            return std::nullopt;
        }
    }
    // Without this, a drawing whose lines set nothing would yield a document with an empty cell
    // list.
    if (entries.list.empty()) return std::string();
    std::string text = "{\"cells\": [\n";
    for (size_t i = 0; i < entries.list.size(); ++i)
        text += "  " + entries.list[i].dump() + (i + 1 < entries.list.size() ? ",\n" : "\n");
    return text + "]}\n";
}

} // namespace levels
