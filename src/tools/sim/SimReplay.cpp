/*
 * Turns a catalogue level and its script into a verdict by parsing the script and playing the
 * scene through RunLevel. A script or run that is refused gives a failed verdict carrying the
 * error text.
 */
#include "tools/sim/SimReplay.h"

#include "engine/core/Json.h"
#include "tools/sim/LevelSim.h"
#include "tools/sim/ScratchDir.h"

namespace sim {

levels::SimulatorReplay SimulatorReplayFor(const std::filesystem::path& contentDir) {
    // The folder is captured by copy, as the returned function outlives the argument.
    return [contentDir](const levels::CatalogueEntry& level, const std::string& script, levels::PlayMode mode) {
        SimOptions options;
        options.contentDir = contentDir;
        options.scene = level.scene;
        options.hard = mode == levels::PlayMode::Hard;
        std::string error;
        std::optional<std::vector<Step>> steps = ParseScript(script, &error);
        if (!steps) return levels::SimulatorVerdict{false, error};
        options.script = std::move(*steps);
        // Must stay alive until RunLevel returns.
        ScratchDir data;
        options.dataDir = data.path();
        const auto result = RunLevel(options, &error);
        if (!result) return levels::SimulatorVerdict{false, error};
        return levels::SimulatorVerdict{result->won && !result->loadError, ToJson(*result).dump(), result->stateHash};
    };
}

} // namespace sim
