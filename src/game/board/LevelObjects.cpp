/*
 * Turns the JSON that goes with a level image into a checked list of cell entries, and converts
 * between cell references such as "@4,2/Exit" and their parts. Reading checks each entry's shape
 * and its component and field names, but keeps the field values as raw JSON for later use.
 * Throughout the reading ctx.key names the spot being read, so a failure can point at it. The code
 * relies on ctx.Fail not returning, since the lines after a failed check use the value at once.
 */
#include "game/board/LevelObjects.h"

#include <charconv>

#include "engine/anim/JsonAsset.h"
#include "engine/core/TypeRegistry.h"

namespace board {

namespace {

int ReadCoordinate(const eng::Json& value, eng::LoadContext& ctx) {
    if (!value.is_number_integer() || value.get<int>() < 0) ctx.Fail("a cell is [column, row], whole numbers from 0");
    return value.get<int>();
}

// Every component type and field must be known, so that a misspelt name stops the level's load.
void CheckComponents(const eng::Json& components, eng::LoadContext& ctx) {
    if (!components.is_object()) ctx.Fail("expected {\"Type\": {fields}}");
    // The key is extended for each type and field below and put back at the end, so the caller's
    // own key survives the check.
    const std::string at = ctx.key;
    for (auto& [typeName, fields] : components.items()) {
        ctx.key = at + "." + typeName;
        const eng::TypeInfo* type = eng::Registry::Find(typeName);
        if (!type || type->isRecord) ctx.Fail("unknown component type");
        if (!fields.is_object()) ctx.Fail("expected {field: value}");
        for (auto& [field, value] : fields.items()) {
            ctx.key = at + "." + typeName + "." + field;
            // "enabled" is accepted for any component without a lookup among the type's fields.
            if (field != "enabled" && !type->FindField(field)) ctx.Fail("unknown field of " + typeName);
        }
    }
    ctx.key = at;
}

} // namespace

LevelObjects LevelObjects::Read(const eng::Json& file, eng::LoadContext& ctx) {
    eng::CheckKeys(file, {"cells"}, ctx);
    LevelObjects objects;
    objects.file = ctx.file;
    const auto cells = file.find("cells");
    // A file without "cells" is valid and gives an empty list that still carries its file name.
    if (cells == file.end()) return objects;
    ctx.key = "cells";
    if (!cells->is_array()) ctx.Fail("expected a list of cells");
    for (size_t i = 0; i < cells->size(); ++i) {
        ctx.key = eng::ItemKey("cells", i);
        const eng::Json& item = (*cells)[i];
        eng::CheckKeys(item, {"cell", "object", "hardOnly", "components"}, ctx);
        Entry entry;
        const auto cell = item.find("cell");
        if (cell == item.end() || !cell->is_array() || cell->size() != 2) ctx.Fail("every entry needs a \"cell\": [column, row]");
        entry.x = ReadCoordinate((*cell)[0], ctx);
        entry.z = ReadCoordinate((*cell)[1], ctx);
        if (const auto object = item.find("object"); object != item.end()) {
            if (!object->is_string()) ctx.Fail("\"object\" is a path below the tile");
            entry.object = object->get<std::string>();
        }
        if (const auto hard = item.find("hardOnly"); hard != item.end()) {
            if (!hard->is_boolean()) ctx.Fail("\"hardOnly\" is true or false");
            entry.hardOnly = hard->get<bool>();
        }
        const auto components = item.find("components");
        if (components == item.end()) ctx.Fail("every entry needs its \"components\"");
        ctx.key += ".components";
        CheckComponents(*components, ctx);
        // The components are wrapped under their key again, which gives the overrides the shape of
        // a whole override entry.
        entry.overrides = eng::Json{{"components", *components}};
        objects.cells.push_back(std::move(entry));
    }
    ctx.key.clear();
    return objects;
}

// "@4,2/Exit" gives x 4, z 2 and below "Exit", while "@4,2" leaves below empty. A negative number,
// a missing comma, a bare trailing slash as in "@4,2/" or other text after the second number gives
// nothing.
std::optional<CellPath> LevelObjects::ParseCellPath(std::string_view path) {
    if (!path.starts_with('@')) return std::nullopt;
    CellPath cell;
    const char* end = path.data() + path.size();
    auto [afterX, errX] = std::from_chars(path.data() + 1, end, cell.x);
    if (errX != std::errc() || afterX == end || *afterX != ',' || cell.x < 0) return std::nullopt;
    auto [afterZ, errZ] = std::from_chars(afterX + 1, end, cell.z);
    if (errZ != std::errc() || cell.z < 0) return std::nullopt;
    // The end must be tested before the next line reads the character there.
    if (afterZ == end) return cell;
    if (*afterZ != '/' || afterZ + 1 == end) return std::nullopt;
    cell.below.assign(afterZ + 1, end);
    return cell;
}

std::string LevelObjects::CellPathText(int x, int z, std::string_view below) {
    std::string text = "@" + std::to_string(x) + "," + std::to_string(z);
    if (!below.empty()) text.append("/").append(below);
    return text;
}

// The initializer does the registration while the program's static objects are set up; the
// constant itself is not read.
[[maybe_unused]] const bool levelObjectsRegistered = eng::RegisterJsonAsset<LevelObjects>();

} // namespace board
