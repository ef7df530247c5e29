/*
 * Checks, without opening a window, that a placement survives being saved to preferences and read
 * back through a second object, and that a stored size out of bounds gives way to the one asked
 * for. Each test keeps its file in its own temporary directory.
 */
#include <gtest/gtest.h>

#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempDir.h"

namespace eng {
namespace {

TEST(WindowPlacement, IsRememberedInThePreferencesBetweenRuns) {
    test::TempDir dir;
    const std::filesystem::path file = dir.Path() / Preferences::FileName;
    // Differs in every field from the placement stored below, so a field that fell back to it
    // would show.
    const WindowPlacement asked{540, 960, std::nullopt, false};
    {
        Preferences first(file);
        EXPECT_EQ(WindowPlacement::Remembered(first, asked).position, std::nullopt) << "a first run is centred";
        WindowPlacement{800, 600, WindowPlacement::Point{120, 40}, true}.Remember(first);
        ASSERT_TRUE(first.Save());
    }
    Preferences next(file);
    const WindowPlacement again = WindowPlacement::Remembered(next, asked);
    EXPECT_EQ(again.width, 800);
    EXPECT_EQ(again.height, 600);
    // Stops the test here if there is no position, as the next lines dereference it.
    ASSERT_TRUE(again.position);
    EXPECT_EQ(again.position->x, 120);
    EXPECT_EQ(again.position->y, 40);
    EXPECT_TRUE(again.fullscreen);
}

TEST(WindowPlacement, ASizeOutOfBoundsIsNotTaken) {
    test::TempDir dir;
    Preferences preferences(dir.Path() / Preferences::FileName);
    // One side of each pair is bad, yet both must fall back: 0x600 gives 540x960, not 540x600.
    for (const auto& [width, height] : {std::pair{0, 600}, {800, -5}, {800, 100000}}) {
        preferences.SetInt(WindowPlacement::WidthKey, width);
        preferences.SetInt(WindowPlacement::HeightKey, height);
        const WindowPlacement placement = WindowPlacement::Remembered(preferences, {540, 960, std::nullopt, false});
        EXPECT_EQ(placement.width, 540) << width << "x" << height;
        EXPECT_EQ(placement.height, 960);
    }
}

} // namespace
} // namespace eng
