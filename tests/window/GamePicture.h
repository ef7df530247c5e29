#pragma once
// Runs the game program on a scene and reads back the picture it wrote, for tests that check what
// a player would see. The program needs a display (./dev test provides one through Xvfb).
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Png.h"

namespace test {

struct PictureRequest {
    std::filesystem::path content;
    std::filesystem::path dataDir; // where the game may save (never the player's own)
    std::string scene;
    std::string swipes;
    int frames = 0;
    std::string size = "360x640";
};

class GamePicture {
public:
    static std::filesystem::path Program();
    // ASAN_OPTIONS for the program: the test's own, without the leak check. The system's graphics,
    // font and bus libraries leave allocations behind at exit, some in drivers already unloaded by
    // then; leak checks belong to the headless tests. Other memory errors still stop the program.
    static std::string SanitizerOptions();
    // Why pictures cannot be taken here (no program, no display), or nothing when they can.
    static std::optional<std::string> Unavailable();
    // The picture, or nothing (with the reason in error) when the program failed.
    static std::optional<eng::Image> Take(const PictureRequest& request, const std::filesystem::path& file,
                                          std::string* error);
};

// How much a pixel looks like a surface of this colour under some amount of light: its colour is
// the surface colour scaled by a brightness, give or take the tolerance.
struct Shade {
    bool matches = false;
    float brightness = 0;
};
Shade ShadeOf(eng::Rgba pixel, eng::Rgba surface, float tolerance = 14);

} // namespace test
