// mudslide: the game in a window. With a script of swipes it plays them by itself, and can write
// what the screen shows to a picture or measure its frame times.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/GameWindow.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"
#include "game/board/GameManager.h"
#include "game/board/Settled.h"
#include "ProgramFlags.h"

namespace {

namespace fs = std::filesystem;

// Used only when --scene is not given and the content's build list is empty.
constexpr const char* FirstLevel = "FasesOficiais - 1A";

// "R U L D": letters separated by white space.
std::optional<std::vector<eng::SwipeDirection>> ParseSwipes(const std::string& text, std::string& error) {
    // The stream skips any run of white space, so "R  U" gives two swipes and an empty text gives
    // an empty list. Letters must stand apart: "RU" is one token of two characters and is refused.
    // One bad token discards the whole script.
    std::vector<eng::SwipeDirection> swipes;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        const std::optional<eng::SwipeDirection> swipe = token.size() == 1 ? eng::SwipeOfLetter(token[0]) : std::nullopt;
        if (!swipe) {
            error = "'" + token + "' is not a swipe (U, D, L or R)";
            return std::nullopt;
        }
        swipes.push_back(*swipe);
    }
    return swipes;
}

// "720x1280"
bool ParseSize(const std::string& text, int& width, int& height) {
    // The separator is read as a character so that both x and X work, and the last %c catches
    // trailing text. "720x1280" converts three values and passes; "720x1280p" converts four, and
    // "720 x 1280" stops after two because the space is taken as the separator.
    int w = 0, h = 0;
    char x = 0, rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X')) return false;
    // Both sides must lie from 16 to 16384, ends included. The caller's width and height are
    // written only after this, so a refused size leaves them as they were.
    if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
    width = w;
    height = h;
    return true;
}

} // namespace

// Checks everything given as text first and returns 2 for bad input before any folder or window is
// touched. An exception from the window or the game returns 1; otherwise the status is what Run
// returns.
int main(int argc, char** argv) {
    CLI::App app{"Mudslide: slide the animal across the board and paint every mud square."};
    eng::GameOptions options;
    std::string scene, swipes, size;
    fs::path content = eng::Assets::ContentDir(), dataDir;
    app.add_option("--scene", scene, "Scene to start with (default: the level the game starts with)");
    app.add_option("--swipes", swipes, "Swipes to play by themselves, one after another: \"R U L D\"");
    app.add_option("--frames", options.frames, "Frames to run after the script")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", options.screenshot, "Write what the screen shows after the last frame (PNG)");
    app.add_option("--size", size, "Window size in pixels, WxH (default 540x960)");
    app.add_option("--content", content, "Content folder")->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", dataDir, "Folder for the saved game and preferences");
    app.add_option("--cjk-font", options.cjkFont, "Font file for Chinese texts")->check(CLI::ExistingFile);
    app.add_flag("--stats", options.stats, "Measure frame times (simulation + drawing) and print them");
    app.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen (F11 switches)");
    AddProgramFlags(app, "mudslide");
    CLI11_PARSE(app, argc, argv);

    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "mudslide: --size wants WxH in pixels, such as 720x1280, not '%s'\n", size.c_str());
        return 2;
    }
    if (!swipes.empty()) {
        std::string error;
        std::optional<std::vector<eng::SwipeDirection>> script = ParseSwipes(swipes, error);
        if (!script) {
            std::fprintf(stderr, "mudslide: --swipes: %s\n", error.c_str());
            return 2;
        }
        options.swipes = std::move(*script);
    }
    // Must come before the sweep below, which asks for the data folder and would otherwise clean
    // the default one instead of the one chosen.
    if (!dataDir.empty()) eng::DataDir::SetOverride(dataDir);
    // A game killed while it saved left its half-written file beside the save.
    eng::files::SweepTemporaries(eng::DataDir::Path());
    eng::Assets::SetContentDir(content);
    // These two functions hand the window what it cannot know from the engine alone: when the
    // board is ready for the next swipe, and whether a level is being played. The instance is
    // tested first, so Frozen is asked only when there is a manager.
    options.readyForSwipe = board::Settled;
    options.levelInPlay = [] { return board::GameManager::instance && !board::GameManager::Frozen(); };
    // A size or fullscreen asked for on the command line holds for this run only and does not take
    // part in remembering the window.
    options.rememberWindow = size.empty() && !options.fullscreen;
    try {
        eng::GameWindow game(content, options);
        // Looked up after the window has been built from the content folder, since the build list
        // is asked of the running engine. Its first scene is the default start.
        if (scene.empty()) {
            const auto& scenes = eng::Engine::Get().scenes();
            scene = !scenes.buildList().empty() ? scenes.buildList().front() : FirstLevel;
        }
        return game.Run(scene);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mudslide: %s\n", e.what());
        return 1;
    }
}
