#pragma once
// The level check's replay through the real game: a catalogue level's scene played headless with
// its golden script (or its hard-mode script, in hard mode), on fresh game data.
#include <filesystem>

#include "tools/levels/LevelCheck.h"

namespace sim {

levels::SimulatorReplay SimulatorReplayFor(const std::filesystem::path& contentDir);

} // namespace sim
