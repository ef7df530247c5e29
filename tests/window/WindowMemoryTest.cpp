// The game program remembers its window between the player's runs, in the preferences.
#include <gtest/gtest.h>

#include <csignal>

#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/io/Preferences.h"
#include "engine/io/TempDir.h"
#include "window/GamePicture.h"
#include "window/GameProcess.h"
#include "TreePaths.h"

namespace test {
namespace {

using namespace std::chrono_literals;

// A player's run of the menu (no script), ended as the desktop ends it.
void PlayerRun(const TempDir& dir) {
    // Both runs get the same data directory, so the second one starts from the preferences the
    // first one left there.
    GameProcess game({"--content", (SourceDir() / "content").string(), "--data-dir", (dir / "data").string(), "--scene",
                      "Menu"},
                     dir / "log");
    ASSERT_TRUE(game.started());
    // Waiting for this line keeps the signal from reaching a program that has not yet got that far
    // in starting up.
    ASSERT_TRUE(game.WaitForLog("OpenGL", 120s)) << game.Log();
    game.Signal(SIGTERM);
    ASSERT_TRUE(game.Wait(60s)) << "the game went on";
}

TEST(WindowMemory, TheWindowStartsAsTheLastRunLeftIt) {
    if (std::optional<std::string> why = GamePicture::Unavailable()) GTEST_SKIP() << *why;
    TempDir dir;
    const std::filesystem::path prefs = dir / "data" / eng::Preferences::FileName;
    PlayerRun(dir);
    {
        // The block ends this object's life before the second run opens the same file.
        eng::Preferences first(prefs);
        EXPECT_EQ(first.GetInt(eng::WindowPlacement::WidthKey), 540) << "the first run has the game's own size";
        EXPECT_EQ(first.GetInt(eng::WindowPlacement::HeightKey), 960);
        // The default of -1 tells a missing key from a stored 0, so the run must really have
        // written it.
        EXPECT_EQ(first.GetInt(eng::WindowPlacement::FullscreenKey, -1), 0);
        // The edited file stands in for a player's resize. 400x700 differs from the 540x960 of the
        // first run, so a second run that ignored the file and saved its own size would fail
        // below.
        first.SetInt(eng::WindowPlacement::WidthKey, 400);
        first.SetInt(eng::WindowPlacement::HeightKey, 700);
        ASSERT_TRUE(first.Save());
    }
    PlayerRun(dir);
    eng::Preferences next(prefs);
    EXPECT_EQ(next.GetInt(eng::WindowPlacement::WidthKey), 400) << "opened at the size it was left at";
    EXPECT_EQ(next.GetInt(eng::WindowPlacement::HeightKey), 700);
}

} // namespace
} // namespace test
