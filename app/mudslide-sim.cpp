// mudslide-sim: plays a level headless with the real engine, content and game code, driven by a
// script of swipes, taps and waits, and prints how it ended as one line of JSON.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "tools/sim/LevelSim.h"
#include "tools/sim/ScratchDir.h"
#include "ProgramFlags.h"

namespace fs = std::filesystem;

// These numbers are also spelled out in the footer of the help text below; change both together.
constexpr int LoadFailed = 3;
constexpr int LoggedErrors = 4;

// Statuses 0, 3 and 4 come with a line of JSON on the standard output. Status 2 comes without one:
// the arguments, the script or the run itself was unusable, and only the standard error says why.
int main(int argc, char** argv) {
    CLI::App app{"Plays a Mudslide level headless and prints the outcome as JSON."};
    app.footer("Exit status: 0 played; 2 bad arguments, or a run that could not be played to its end;\n"
               "3 the level could not be built (the JSON's \"error\" says why); 4 played, but the run\n"
               "logged errors, such as a save that failed (the JSON's \"errors\" lists them).");
    sim::SimOptions options;
    // Set before the parse, which overwrites it only when --content is given.
    options.contentDir = eng::Assets::ContentDir();
    std::string script;
    fs::path dataDir;
    app.add_option("--content", options.contentDir, "Content folder")->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", dataDir, "Where the game-data file lives (default: a fresh temporary folder)");
    app.add_option("--system-language", options.systemLocale,
                   "The device's language as a locale, e.g. pt_BR.UTF-8 (default: this machine's)");
    auto* scene = app.add_option("--scene", options.scene, "Scene of the content to play (default: the one the game starts with)");
    auto* image = app.add_option("--level-image", options.levelImage, "Level image to play on the shared level base")
                      ->check(CLI::ExistingFile);
    // A run plays either a scene or a level image; giving both is a parse error and ends with
    // status 2.
    scene->excludes(image);
    app.add_flag("--hard", options.hard, "Play in hard mode, as with the difficulty switched to hard in the settings");
    app.add_option("--swipes", script, "Script: U D L R swipes, tap:PATH, wait:SECONDS");
    app.add_option("--frames", options.extraFrames, "Frames to run after the script")
        ->check(CLI::Range(0, sim::MaxExtraFrames));
    app.add_option("--dt", options.frameTime, "Frame time in seconds")
        ->check(CLI::Range(sim::MinFrameTime, sim::MaxFrameTime));
    AddProgramFlags(app, "mudslide-sim");
    // Parsed by hand instead of with CLI11_PARSE, which would return CLI11's own error numbers.
    // The exit call prints the message or the help text; its 0 for --help and --version is kept
    // and any other number becomes 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    std::string error;
    auto steps = sim::ParseScript(script, &error);
    if (!steps) {
        std::cerr << "mudslide-sim: " << error << "\n";
        return 2;
    }
    options.script = std::move(*steps);
    sim::ScratchDir::SweepStale();
    // Declared in main's own scope so that the temporary folder lasts until the run is over and
    // its result printed. With --data-dir it stays empty and no such folder is made.
    std::optional<sim::ScratchDir> scratch;
    if (dataDir.empty()) scratch.emplace();
    options.dataDir = scratch ? scratch->path() : dataDir;
    // There are two kinds of failure: no result at all means the run could not be played to its
    // end, while a result with a loadError means the level could not be built.
    auto result = sim::RunLevel(options, &error);
    if (!result) {
        std::cerr << "mudslide-sim: " << error << "\n";
        return 2;
    }
    // Printed before the load error is looked at, so a caller reading JSON gets its line for
    // status 3 as well.
    std::cout << sim::ToJson(*result).dump() << std::endl;
    if (result->loadError) {
        std::cerr << "mudslide-sim: " << *result->loadError << "\n";
        return LoadFailed;
    }
    return result->errors.empty() ? 0 : LoggedErrors;
}
