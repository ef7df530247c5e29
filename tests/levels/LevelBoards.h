#pragma once
// Small boards for the level tool tests, drawn in the standard legend: '#' wall, '.' mud,
// 'o' mud with a coin, 'S' the start, '_' empty. The first row is the top of the board.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Png.h"
#include "tools/levels/StopGraph.h"

namespace levels::test {

eng::Image ImageOf(const std::vector<std::string>& rows);
StopGraph GraphOf(const std::vector<std::string>& rows);
std::filesystem::path ContentDir();

} // namespace levels::test
