/*
 * Reads the window's size, position and fullscreen flag from the preferences and writes them back
 * under the same keys.
 */
#include "engine/backend/sdl/WindowPlacement.h"

#include "engine/io/Preferences.h"

namespace eng {

WindowPlacement WindowPlacement::Remembered(const Preferences& preferences, WindowPlacement placement) {
    const int width = preferences.GetInt(WidthKey, 0), height = preferences.GetInt(HeightKey, 0);
    const auto fits = [](int side) { return side >= SmallestSide && side <= LargestSide; };
    // Both sides have to fit, or both are left as given: a stored 800 by 0 changes neither. A
    // missing key reads as 0 and so fails too.
    if (fits(width) && fits(height)) {
        placement.width = width;
        placement.height = height;
    }
    if (preferences.HasKey(XKey) && preferences.HasKey(YKey))
        placement.position = Point{preferences.GetInt(XKey), preferences.GetInt(YKey)};
    placement.fullscreen = preferences.GetInt(FullscreenKey, placement.fullscreen ? 1 : 0) != 0;
    return placement;
}

void WindowPlacement::Remember(Preferences& preferences) const {
    preferences.SetInt(WidthKey, width);
    preferences.SetInt(HeightKey, height);
    // With no position the stored one, if there is one, stays as it was.
    if (position) {
        preferences.SetInt(XKey, position->x);
        preferences.SetInt(YKey, position->y);
    }
    preferences.SetInt(FullscreenKey, fullscreen ? 1 : 0);
}

} // namespace eng
