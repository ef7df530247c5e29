#pragma once
// Where the window was and how big, remembered between runs in the preferences: its size and
// position while windowed, and whether it was fullscreen.
#include <optional>

namespace eng {

class Preferences;

struct WindowPlacement {
    static constexpr const char* WidthKey = "windowWidth";
    static constexpr const char* HeightKey = "windowHeight";
    static constexpr const char* XKey = "windowX";
    static constexpr const char* YKey = "windowY";
    static constexpr const char* FullscreenKey = "windowFullscreen";
    static constexpr int SmallestSide = 16, LargestSide = 16384;

    struct Point {
        int x = 0, y = 0;
    };

    int width = 540, height = 960;
    std::optional<Point> position; // none: centred
    bool fullscreen = false;

    // What the preferences remember over the given placement; a size out of bounds is left out.
    static WindowPlacement Remembered(const Preferences& preferences, WindowPlacement placement);
    void Remember(Preferences& preferences) const;
};

} // namespace eng
