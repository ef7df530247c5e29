#pragma once
// `mudslide-levels check`: every level of the catalogue still is what the catalogue says, can be
// won, and its golden script wins it in (nearly) the fewest swipes; or only the levels named.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/levels/Catalogue.h"
#include "tools/levels/Solver.h"
#include "tools/levels/Swipe.h"

namespace levels {

struct SimulatorVerdict {
    bool won = false;
    std::string detail;     // what the simulator reported, for the check's message
    uint64_t stateHash = 0; // how the run ended
};

enum class PlayMode { Normal, Hard };

// Plays a level's golden script in the real game, headless, and says whether it won.
// The script is the golden script's text: swipes, and on a board the slide model does not follow
// also the simulator's waits ("wait:1.5"). Hard mode starts the level with the saved difficulty 1.
using SimulatorReplay =
    std::function<SimulatorVerdict(const CatalogueEntry& level, const std::string& script, PlayMode mode)>;

struct CheckOptions {
    SolveOptions solve;
    // When set, every golden script is also played by the simulator, and every hard-mode script in
    // hard mode; the solver's model alone judges the golden scripts otherwise.
    SimulatorReplay simulatorReplay;
    // The names of the levels to check ("1A"); every catalogued level when empty.
    std::vector<std::string> only;
};

struct LevelVerdict {
    std::string name;
    std::string summary;
    std::vector<std::string> problems;
};

struct CheckReport {
    std::vector<std::string> problems; // of the content as a whole
    std::vector<LevelVerdict> levels;

    bool Ok() const;
    std::string Text() const;
};

// contentDir is the content folder; the levels and the catalogue are in its levels/ folder.
CheckReport CheckContent(const std::filesystem::path& contentDir, const CheckOptions& options);

} // namespace levels
