#pragma once
// A careless player on every scene of the content: random swipes, taps on whatever controls the
// scene shows, idle spells, leaving the game and coming back, and scene changes, with the game's
// promises checked after every frame. It plays the build list, then every other scene of the
// content. Tests and ./dev soak drive it; it needs no list of scenes or controls of its own.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sim {

struct MonkeyOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir; // the game-data file lives here
    uint64_t seed = 1;
    long frames = 10'000;          // in all, shared out over the scenes
    float frameTime = 1.0f / 60.0f;
};

struct MonkeyReport {
    long frames = 0;
    int swipes = 0;
    int taps = 0;
    int pauses = 0;       // times the player left the game and came back
    int sceneChanges = 0;
    std::vector<std::string> scenesVisited;
    // Each broken promise once, with the scene and frame it was first seen in; error lines of the
    // log are faults too.
    std::vector<std::string> faults;
};

MonkeyReport RunMonkey(const MonkeyOptions& options);

} // namespace sim
