/*
 * Fills in the exits of a board's portals from the level's JSON objects. ReadPortals first gathers
 * the portal fields into a map by cell, and Read then walks the board and looks up each portal
 * cell there, so the board decides which cells are portals and the JSON only supplies their
 * fields. The whole map must exist before the walk, because a portal's heading and exit come from
 * the entries of other cells. The helpers report bad data by throwing Failure, which Read turns
 * into its error text and a false result.
 */
#include "tools/levels/PortalReader.h"

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/board/LevelObjects.h"
#include "tools/levels/Board.h"

namespace levels {

namespace {

using Json = nlohmann::json;

// Thrown by the helpers and caught in Read, so that they can return plain values; it does not
// leave this file.
struct Failure {
    std::string message;
};

// An empty direction or an empty string means the field was not given. Read takes a missing
// direction as up, but refuses a portal on the board that lacks either reference.
struct PortalFields {
    std::optional<Swipe> direction;
    std::string broPortal;
    std::string trBroPortal;
};

// Portal.Direction by name or by number: up, down, right, left.
Swipe DirectionOf(const Json& value, Cell cell) {
    static const std::map<std::string, Swipe> Names = {
        {"up", Swipe::Up}, {"down", Swipe::Down}, {"right", Swipe::Right}, {"left", Swipe::Left}};
    // Names are matched exactly, so "Up" fails. A number picks by position: 2 gives the third
    // entry of AllSwipes, which must therefore keep the order up, down, right, left.
    if (value.is_string() && Names.contains(value.get<std::string>())) return Names.at(value.get<std::string>());
    if (value.is_number_integer() && value.get<int>() >= 0 && value.get<int>() < 4)
        return AllSwipes[static_cast<size_t>(value.get<int>())];
    throw Failure{"the portal at " + ToString(cell) + " has a direction that is none of up, down, right, left"};
}

// A missing field and one that is not a string both come back empty, which Read reports as a
// portal that sends nowhere.
std::string Reference(const Json& portal, const char* field) {
    const auto found = portal.find(field);
    return found != portal.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::map<std::pair<int, int>, PortalFields> ReadPortals(std::string_view text) {
    std::map<std::pair<int, int>, PortalFields> portals;
    // Empty text is a level without objects, not an error; Read then fails only if the board has a
    // portal.
    if (text.empty()) return portals;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
    // turns into a Failure.
    const Json objects = Json::parse(text, nullptr, false);
    if (objects.is_discarded() || !objects.is_object() || !objects.value("cells", Json::array()).is_array())
        throw Failure{"the level's objects are not a JSON object with a \"cells\" list"};
    for (const Json& entry : objects.value("cells", Json::array())) {
        const Json cell = entry.value("cell", Json());
        // The contains checks must come first, since operator[] on a const JSON object requires
        // the key to exist.
        const Json* portal = entry.contains("components") && entry["components"].contains("Portal")
                                 ? &entry["components"]["Portal"]
                                 : nullptr;
        if (!portal || entry.contains("object")) continue;
        // Checked only after the skip above, so entries without a portal may have any cell, or
        // none.
        if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() || !cell[1].is_number_integer())
            throw Failure{"an entry of the level's objects has no \"cell\": [column, row]"};
        // Two entries for one cell share these fields: a later entry replaces only the fields it
        // holds and leaves the others as they were.
        PortalFields& fields = portals[{cell[0].get<int>(), cell[1].get<int>()}];
        const Cell at{cell[0].get<int>(), cell[1].get<int>()};
        if (portal->contains("direction")) fields.direction = DirectionOf((*portal)["direction"], at);
        if (portal->contains("broPortal")) fields.broPortal = Reference(*portal, "broPortal");
        if (portal->contains("trBroPortal")) fields.trBroPortal = Reference(*portal, "trBroPortal");
    }
    return portals;
}

// "@x,z", "@x,z/Exit", each perhaps with ":Type".
board::CellPath CellOf(const std::string& reference, Cell portal, const char* field) {
    // Cuts off the type: "@3,4/Exit:Portal" becomes "@3,4/Exit". Without a colon, find gives npos
    // and substr keeps the whole text.
    const std::string path = reference.substr(0, reference.find(':'));
    const std::optional<board::CellPath> cell = board::LevelObjects::ParseCellPath(path);
    if (!cell)
        throw Failure{"the portal at " + ToString(portal) + " sends nowhere: its " + field +
                      " names no cell (pair it in the drawing's objects)"};
    return *cell;
}

} // namespace

bool PortalReader::Read(std::string_view objects, std::string* error) {
    try {
        const std::map<std::pair<int, int>, PortalFields> portals = ReadPortals(objects);
        // Looks in the JSON fields, not on the board, and falls back to up when the cell has no
        // entry or its entry no direction.
        auto headingOf = [&](const board::CellPath& cell) {
            const auto found = portals.find({cell.x, cell.z});
            return found != portals.end() && found->second.direction ? *found->second.direction : Swipe::Up;
        };
        for (int z = 0; z < board.Height(); ++z)
            for (int x = 0; x < board.Width(); ++x) {
                const Cell cell{x, z};
                if (board.KindAt(cell) != CellKind::Portal) continue;
                const auto found = portals.find({x, z});
                if (found == portals.end() || found->second.broPortal.empty() || found->second.trBroPortal.empty())
                    throw Failure{"the portal at " + ToString(cell) +
                                  " sends nowhere: give it broPortal and trBroPortal in the drawing's objects"};
                const board::CellPath partner = CellOf(found->second.broPortal, cell, "broPortal");
                const board::CellPath exitPoint = CellOf(found->second.trBroPortal, cell, "trBroPortal");
                // For "@3,4" the animal comes out on 3,4 itself; for "@3,4/Exit" it comes out one
                // step from there, along the direction of the portal at 3,4.
                Cell out{exitPoint.x, exitPoint.z};
                if (exitPoint.below == "Exit") out = Step(out, headingOf(exitPoint));
                else if (!exitPoint.below.empty())
                    throw Failure{"the portal at " + ToString(cell) + " lets out at " + found->second.trBroPortal +
                                  ", which the tools cannot place: name a cell or a portal's Exit"};
                // Contains must be tested first, so that KindAt is not asked about a cell off the
                // board, which a step out of an outer wall can give.
                if (!board.Contains(out) || board.KindAt(out) == CellKind::Wall || board.KindAt(out) == CellKind::Portal)
                    throw Failure{"the portal at " + ToString(cell) + " lets the animal out at " + ToString(out) +
                                  ", where it cannot stand"};
                // Exits are stored as the walk goes, so after a failure the portals visited
                // earlier already have theirs.
                board.exits[board.Offset(cell)] = PortalExit{out, headingOf(partner)};
            }
    } catch (const Failure& failure) {
        if (error) *error = failure.message;
        return false;
    }
    return true;
}

} // namespace levels
