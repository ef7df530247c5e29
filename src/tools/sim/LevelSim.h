#pragma once
// Plays a level headless with the real engine, content and game code, driven by a script, and
// tells how it ended. Tests, the level tools and mudslide-sim all play levels through this.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/JsonFwd.h"
#include "tools/sim/SimScript.h"

namespace sim {

// The bounds of a run's numbers, beyond which it is refused.
constexpr float MinFrameTime = 1e-4f;
constexpr float MaxFrameTime = 0.5f;
constexpr int MaxExtraFrames = 10'000'000;

struct SimOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;        // the game-data file lives here
    std::string systemLocale;             // the device's language, as a locale ("pt_BR.UTF-8"); empty: this machine's
    std::string scene;                    // a scene of the content, or
    std::filesystem::path levelImage;     // a level image played on the shared level base;
                                          // neither: the scene the game starts with
    std::vector<Step> script;
    bool hard = false;                    // hard mode: the saved difficulty is 1 before the level starts
    // Scene changes happen and the script plays on in the new scene (the journey through the
    // game); otherwise the run stays in its scene and reports where a change would lead.
    bool followScenes = false;
    int extraFrames = 0;                  // frames to run after the script
    float frameTime = 1.0f / 60.0f;
    int settleLimit = 100000;             // frames a step may take before the run is stuck
    // Called with the step's index once each step of the script has settled, while the level
    // still runs: how a test looks at the board between swipes.
    std::function<void(size_t step)> afterStep;
};

struct SimResult {
    std::string scene; // where the run ended
    bool won = false;
    bool dead = false;
    int painted = 0;
    int mud = 0;
    int coins = 0;
    int diamonds = 0;
    float playerX = 0, playerZ = 0;
    long frames = 0;
    std::string nextScene;
    int language = 0;                     // the saved record's language code
    std::optional<std::string> next;      // the scene a change started during the run would load
    std::optional<std::string> loadError; // the level could not be built, and nothing was played
    std::vector<std::string> errors;      // error lines logged during the run (a failed save...)
    uint64_t stateHash = 0;               // how the run ended, see StateHash.h
};

// Runs the level. A scene or level image that cannot be built gives a result that says why; on
// bad options or a script that cannot be played it returns nothing and fills error. The game data
// is in options.dataDir, where temporaries that killed runs left are swept first.
[[nodiscard]] std::optional<SimResult> RunLevel(const SimOptions& options, std::string* error);
// The one-line JSON report of mudslide-sim.
nlohmann::ordered_json ToJson(const SimResult& result);

} // namespace sim
