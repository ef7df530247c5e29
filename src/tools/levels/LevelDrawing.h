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
// Every row of the board is equally wide, and every character in it is in the legend.
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Png.h"

namespace levels {

class LevelDrawing {
public:
    // The level image of a drawing; on failure nothing, with the line (and column) in error.
    [[nodiscard]] static std::optional<eng::Image> Compile(std::string_view text, std::string* error = nullptr);
};

} // namespace levels
