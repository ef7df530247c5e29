#pragma once
// Plain-text level drawings, so that levels can be reviewed in a diff. A drawing has a legend that
// maps characters to colour slots, then the board, one character per cell, top row first:
//
//   ; comment lines start with a semicolon
//   legend
//   # preto
//   . cinza50
//   board
//   ####
//   #..#
//   ####
//
// Every row of the board is equally wide, and every character in it is in the legend. An objects
// section may follow the board, setting fields of what stands on its cells (DrawingObjects.h).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Png.h"

namespace levels {

struct CompiledLevel {
    eng::Image image;
    std::string objects; // the text of the level's objects file; empty when the drawing sets none
};

class LevelDrawing {
public:
    // The level image of a drawing and its objects; on failure nothing, with the line (and column)
    // in error.
    [[nodiscard]] static std::optional<CompiledLevel> Compile(std::string_view text, std::string* error = nullptr);
    // Where the objects of a level image are kept: "levels/3A.png" has "levels/3A.objects.json".
    static std::filesystem::path ObjectsFileOf(const std::filesystem::path& image);
};

} // namespace levels
