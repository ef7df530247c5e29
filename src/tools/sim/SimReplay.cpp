#include "tools/sim/SimReplay.h"

#include "engine/core/Json.h"
#include "tools/sim/LevelSim.h"
#include "tools/sim/ScratchDir.h"

namespace sim {

levels::SimulatorReplay SimulatorReplayFor(const std::filesystem::path& contentDir) {
    return [contentDir](const levels::CatalogueEntry& level, const std::vector<levels::Swipe>& script) {
        SimOptions options;
        options.contentDir = contentDir;
        options.scene = level.scene;
        for (levels::Swipe swipe : script) {
            Step step;
            step.swipe = levels::Token(swipe);
            options.script.push_back(step);
        }
        ScratchDir data;
        options.dataDir = data.path();
        std::string error;
        const auto result = RunLevel(options, &error);
        if (!result) return levels::SimulatorVerdict{false, error};
        return levels::SimulatorVerdict{result->won && !result->loadError, ToJson(*result).dump(), result->stateHash};
    };
}

} // namespace sim
