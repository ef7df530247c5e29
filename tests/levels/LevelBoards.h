#pragma once
// Small boards for the level tool tests, drawn in the standard legend: '#' wall, '.' mud,
// 'o' mud with a coin, 'S' the start, '_' empty, 'b' mud with birds, '^' a spike passage (which
// the slide model does not follow), 'A' and 'B' portals, which an objects section pairs. The first
// row is the top of the board.
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/io/Png.h"
#include "tools/levels/LevelSource.h"
#include "tools/levels/StopGraph.h"

namespace levels::test {

LevelSource SourceOf(const std::vector<std::string>& rows, const std::string& objects = {});
eng::Image ImageOf(const std::vector<std::string>& rows);
StopGraph GraphOf(const std::vector<std::string>& rows, const std::string& objects = {});
// A board walled all round, each inner cell a wall with the given chance, the start on a random cell.
std::vector<std::string> RandomRows(std::mt19937& random, int width, int height, int wallPercent);
// The rows with every mud square that no slide paints left empty, so that the board is not lost
// from the start.
std::vector<std::string> PaintableOnly(std::vector<std::string> rows, const std::string& objects = {});
// A small board that a search takes more than twenty states over, so that small bounds stop it.
const std::vector<std::string>& WindingRows();
std::filesystem::path ContentDir();

} // namespace levels::test
