/*
 * Checks where the game keeps its data: an override if set, else a "mudslide" directory under
 * XDG_DATA_HOME, else one under the home directory. DefaultFor works the location out from its
 * arguments, while Path reads the environment and creates the directory.
 */
#include "engine/device/ScopedEnvironment.h"
#include "engine/io/DataDir.h"
#include "engine/io/TempDir.h"

#include <gtest/gtest.h>

namespace {

using eng::DataDir;

TEST(DataDir, DefaultFollowsTheBaseDirectoryRules) {
    const struct {
        // A relative path counts as unset, like an empty one, so "relative/data" leads to the home
        // directory.
        const char* xdgDataHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data", "/home/ana", "/data/mudslide"},
        {nullptr, "/home/ana", "/home/ana/.local/share/mudslide"},
        {"", "/home/ana", "/home/ana/.local/share/mudslide"},
        {"relative/data", "/home/ana", "/home/ana/.local/share/mudslide"},
    };
    for (const auto& [xdgDataHome, home, expected] : cases) {
        // A null pointer must not be streamed as text, hence the replacement.
        EXPECT_EQ(DataDir::DefaultFor(xdgDataHome, home), expected) << (xdgDataHome ? xdgDataHome : "(unset)");
    }
}

TEST(DataDir, PathIsCreatedOnDemandFromTheEnvironmentOrTheOverride) {
    test::TempDir dir;
    test::ScopedEnvironment environment;
    environment.Set("XDG_DATA_HOME", dir.Path().string());
    EXPECT_EQ(DataDir::Path(), dir / "mudslide");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "mudslide"));

    // An override is used as given, with no "mudslide" added, and its missing parents are created
    // too.
    DataDir::SetOverride(dir / "chosen" / "by" / "flag");
    EXPECT_EQ(DataDir::Path(), dir / "chosen" / "by" / "flag");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "chosen" / "by" / "flag"));
    // The override is process-wide and would otherwise outlast the temporary directory it points
    // into.
    DataDir::SetOverride(std::nullopt);
    EXPECT_EQ(DataDir::Path(), dir / "mudslide");
}

} // namespace
