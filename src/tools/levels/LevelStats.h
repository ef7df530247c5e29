#pragma once
// `mudslide-levels stats`: one row per catalogued level, for judging the difficulty curve.
#include <filesystem>
#include <optional>
#include <string>

#include "tools/levels/Solver.h"

namespace levels {

class LevelStats {
public:
    // The table, or nothing (with error) when the catalogue cannot be read.
    [[nodiscard]]
    static std::optional<std::string> Table(const std::filesystem::path& contentDir, const SolveOptions& options,
                                            std::string* error = nullptr);
};

} // namespace levels
