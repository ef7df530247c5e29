#pragma once
// A fingerprint of how a run ended: every object's name, activity and placement, the level's
// counters, and the files of the game data as the run left them. The game depends only on its
// inputs and game time, so the same script on the same level always gives the same hash, and
// any change of play changes it: golden replays keep theirs in the catalogue.
#include <cstdint>
#include <filesystem>

namespace eng {
class Engine;
}

namespace sim {

struct SimResult;

uint64_t StateHash(const eng::Engine& engine, const SimResult& result, const std::filesystem::path& dataDir);

} // namespace sim
