#pragma once
// What a level's drawing says of the objects on its cells beyond the tile each colour makes: field
// values of the components on a cell's tile, or on an object below it, references to other cells
// among them. The level compiler writes it beside the level image ("levels/3A.objects.json"):
//
//   {"cells": [{"cell": [4, 2], "object": "Box", "components": {"Portal": {"broPortal": "@1,5"}}}]}
//
// "cell" is (column, row from the bottom), "object" an optional path below the tile, and the
// components are read as a scene file's override entry reads them. "hardOnly": true puts the
// object among the level manager's objects of hard mode. In a reference, "@x,z" names
// the tile on that cell and "@x,z/Exit" an object below it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"

namespace board {

struct CellPath {
    int x = 0;
    int z = 0;
    std::string below; // a path below the tile, empty for the tile itself
};

class LevelObjects {
public:
    struct Entry {
        int x = 0;
        int z = 0;
        std::string object;
        bool hardOnly = false;
        eng::Json overrides; // {"components": {...}}
    };
    std::vector<Entry> cells;
    std::string file; // the content file it was read from, for messages

    // Fails on a malformed file, an unknown component type or an unknown field.
    static LevelObjects Read(const eng::Json& file, eng::LoadContext& ctx);
    // "@x,z" or "@x,z/A/B"; nothing for any other path.
    static std::optional<CellPath> ParseCellPath(std::string_view path);
    static std::string CellPathText(int x, int z, std::string_view below = {});
};

} // namespace board
