#pragma once
// `mudslide-levels record`: enters a level image of the content into the catalogue with what the
// solver measured, and keeps a golden script beside it (the solver's, unless one is there).
#include <filesystem>
#include <optional>
#include <string>

#include "tools/levels/LevelCheck.h"
#include "tools/levels/Solver.h"

namespace levels {

struct RecordRequest {
    std::string name;  // "1A": the image is levels/1A.png
    std::string scene; // empty: "FasesOficiais - " + name
    // Unless given, as the catalogue has them for the level (recording it again keeps them), else
    // no dead ends and no margin.
    std::optional<bool> allowDeadEnds;
    std::optional<int> margin;
    // When set, the golden script is played in the game, must win there, and the state its run
    // ends in is kept in the catalogue.
    SimulatorReplay simulatorReplay;
};

class LevelRecord {
public:
    // What was recorded, or nothing with the reason in error.
    [[nodiscard]]
    static std::optional<std::string> Record(const std::filesystem::path& contentDir, const RecordRequest& request,
                                             const SolveOptions& options, std::string* error = nullptr);
};

} // namespace levels
