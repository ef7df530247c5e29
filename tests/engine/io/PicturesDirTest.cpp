/*
 * Checks where screenshots are put and what they are called. From is tested as a plain function of
 * two texts and a home folder, Path with a real user-dirs.dirs file and a changed environment, and
 * FreeName against files on disk.
 */
#include "engine/device/ScopedEnvironment.h"
#include "engine/io/PicturesDir.h"
#include "engine/io/TempDir.h"

#include <gtest/gtest.h>

namespace {

using eng::PicturesDir;

TEST(PicturesDir, FollowsTheDesktopsUserDirectories) {
    // An absolute environment value wins over the file. A relative value, or a file entry that is
    // relative or unquoted, is passed over, which leaves Pictures under the home folder.
    const struct {
        const char* pictures;
        const char* userDirs;
        const char* expected;
    } cases[] = {
        {"/shots", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/shots"},
        {"", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/ana/Bilder"},
        {"", "XDG_PICTURES_DIR=\"/srv/pictures\"", "/srv/pictures"},
        {"relative", "XDG_PICTURES_DIR=\"relative/too\"\n", "/home/ana/Pictures"},
        {"", "XDG_PICTURES_DIR=$HOME/unquoted\n", "/home/ana/Pictures"},
        {"", "", "/home/ana/Pictures"},
    };
    for (const auto& c : cases) EXPECT_EQ(PicturesDir::From(c.pictures, c.userDirs, "/home/ana"), c.expected) << c.userDirs;
}

TEST(PicturesDir, ReadsTheUserDirsFileOfTheConfigFolder) {
    test::TempDir dir;
    test::ScopedEnvironment environment;
    environment.Set("HOME", "/home/ana");
    environment.Set("XDG_CONFIG_HOME", dir.Path().string());
    // A value inherited from the machine running the test would win over the file.
    environment.Set("XDG_PICTURES_DIR", std::nullopt);
    test::TempDir::WriteFile(dir.Path() / "user-dirs.dirs", "XDG_PICTURES_DIR=\"$HOME/Fotos\"\n");
    EXPECT_EQ(PicturesDir::Path(), "/home/ana/Fotos");
}

TEST(PicturesDir, AFreeNameNeverOverwritesAnEarlierPicture) {
    test::TempDir dir;
    EXPECT_EQ(PicturesDir::FreeName(dir.Path(), "shot"), dir.Path() / "shot.png");
    test::TempDir::WriteFile(dir.Path() / "shot.png", "x");
    // The unnumbered name counts as the first, so the numbers start at 2 and the next free one is
    // 3.
    test::TempDir::WriteFile(dir.Path() / "shot-2.png", "x");
    EXPECT_EQ(PicturesDir::FreeName(dir.Path(), "shot"), dir.Path() / "shot-3.png");
}

} // namespace
