// The build installed into a prefix: the programs, their content, the desktop's launcher, icons
// and metainfo, and an installed simulator that plays a shipped level from its own content.
#include "SimTest.h"

#include <cstdlib>

#include "TreePaths.h"
#include "MudVersion.h"
#include "engine/io/Files.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// Wraps a path in single quotes so the shell takes it as one word, spaces included; the path
// itself must hold no single quote.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// GoogleTest builds a new fixture for every test, so each one installs its own copy and may delete
// files from it without disturbing the others.
class InstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the standard output is dropped, so what the install reports on the error stream
        // still shows in the test log.
        const ProgramRun install = RunCommand(Quoted(CMakeProgram()) + " --install " + Quoted(BuildDir()) +
                                              " --prefix " + Quoted(scratch.path() / "first") + " >/dev/null");
        // A failed install leaves SetUp here, before the rename, and GoogleTest then skips the
        // test's body.
        ASSERT_EQ(install.status, 0);
        // Moved after installing: the programs find their content relative to themselves.
        fs::rename(scratch.path() / "first", prefix);
    }
    // An installed program run without MUD_CONTENT, as from the launcher.
    ProgramRun Installed(const std::string& program, const std::string& arguments) {
        // The arguments reach the shell as they are, so callers quote whatever holds spaces.
        return RunCommand("env -u MUD_CONTENT " + Quoted(prefix / "bin" / program) + " " + arguments);
    }

    // Must stay declared before prefix, whose initialiser calls scratch.path(): members are
    // initialised in the order of their declaration.
    sim::ScratchDir scratch;
    fs::path prefix = scratch.path() / "moved";
};

TEST_F(InstallTest, PutsTheProgramsContentAndDesktopFilesUnderThePrefix) {
    const char* files[] = {
        "bin/mudslide", "bin/mudslide-sim", "bin/mudslide-levels", "share/mudslide/build.json",
        "share/mudslide/scenes/Menu.json", "share/applications/org.mudslide.Mudslide.desktop",
        "share/metainfo/org.mudslide.Mudslide.metainfo.xml",
        "share/icons/hicolor/16x16/apps/org.mudslide.Mudslide.png",
        "share/icons/hicolor/48x48/apps/org.mudslide.Mudslide.png",
        "share/icons/hicolor/256x256/apps/org.mudslide.Mudslide.png",
    };
    // EXPECT rather than ASSERT, so that one run names every file that is absent.
    for (const char* file : files) EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    const auto metainfo = eng::files::ReadText(prefix / "share/metainfo/org.mudslide.Mudslide.metainfo.xml");
    ASSERT_TRUE(metainfo);
    // The closing quote belongs to the search: without it, a longer version that merely begins
    // with MudVersion would match too.
    EXPECT_NE(metainfo->find(std::string("<release version=\"") + MudVersion + "\""), std::string::npos);
    const auto launcher = eng::files::ReadText(prefix / "share/applications/org.mudslide.Mudslide.desktop");
    ASSERT_TRUE(launcher);
    // The line break pins the end of the line, so an Exec entry with arguments after the program
    // name fails.
    EXPECT_NE(launcher->find("Exec=mudslide\n"), std::string::npos);
    EXPECT_NE(launcher->find("Icon=org.mudslide.Mudslide\n"), std::string::npos);
}

TEST_F(InstallTest, TheInstalledSimulatorPlaysAShippedLevelFromItsOwnContent) {
    const ProgramRun won = Installed("mudslide-sim", "--scene 'FasesOficiais - 1A' --swipes '" + Solution("1A") + "'");
    EXPECT_EQ(won.status, 0);
    EXPECT_NE(won.out.find("\"won\":true"), std::string::npos) << won.out;

    // Deleted from the moved copy alone. A simulator that fell back to the content of the source
    // tree would still find the scene and not end with status 3.
    fs::remove(prefix / "share/mudslide/scenes/FasesOficiais - 1B.json");
    const ProgramRun missing = Installed("mudslide-sim", "--scene 'FasesOficiais - 1B'");
    EXPECT_EQ(missing.status, 3) << "the installed copy, not the tree's, is what it reads";
}

TEST_F(InstallTest, EveryInstalledProgramTellsTheBuildsVersion) {
    for (const char* program : {"mudslide", "mudslide-sim", "mudslide-levels"}) {
        const ProgramRun run = Installed(program, "--version");
        EXPECT_EQ(run.status, 0) << program;
        // Compares the whole output, so an extra line or a stray warning on it fails as well.
        EXPECT_EQ(run.out, std::string(program) + " " + MudVersion + "\n");
    }
}

// Where the desktop's own checker is installed, the metainfo passes it.
TEST_F(InstallTest, TheMetainfoPassesTheDesktopsChecker) {
    if (RunCommand("command -v appstreamcli >/dev/null").status != 0) GTEST_SKIP() << "appstreamcli is not installed";
    // With --no-net the checker stays off the network, so the result does not hang on whether the
    // links in the metainfo can be reached.
    const ProgramRun check = RunCommand("appstreamcli validate --no-net " +
                                        Quoted(prefix / "share/metainfo/org.mudslide.Mudslide.metainfo.xml"));
    EXPECT_EQ(check.status, 0) << check.out;
}

} // namespace
} // namespace test
