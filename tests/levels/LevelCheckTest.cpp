#include <gtest/gtest.h>

#include "ContentCopy.h"
#include "LevelBoards.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "tools/levels/LevelCheck.h"

namespace levels {
namespace {

std::string ProblemsOf(const CheckReport& report, const std::string& level) {
    std::string text;
    for (const LevelVerdict& verdict : report.levels) {
        if (verdict.name == level) {
            for (const std::string& problem : verdict.problems) text += problem + "\n";
        }
    }
    return text;
}

TEST(LevelCheck, ShippedLevelsPass) {
    const CheckReport report = CheckContent(test::ContentDir(), CheckOptions{});
    EXPECT_TRUE(report.Ok()) << report.Text();
    EXPECT_GE(report.levels.size(), 4u);
}

TEST(LevelCheck, AChangedImageIsCaught) {
    test::ContentCopy content;
    const std::filesystem::path png = content.Levels() / "1A.png";
    eng::Image image = *eng::ReadPng(png);
    image.At(1, 1).r ^= 1; // a mud square that no longer matches any slot: an empty cell
    ASSERT_TRUE(eng::WritePng(png, image));
    const CheckReport report = CheckContent(content.Dir(), CheckOptions{});
    EXPECT_FALSE(report.Ok());
    const std::string problems = ProblemsOf(report, "1A");
    EXPECT_NE(std::string::npos, problems.find("the level changed: fingerprint")) << problems;
    EXPECT_NE(std::string::npos, problems.find("the number of squares is 19, the catalogue says 20")) << problems;
    EXPECT_EQ("", ProblemsOf(report, "1B"));
}

TEST(LevelCheck, GoldenScriptsMustWinInTheFewestSwipes) {
    struct Case {
        const char* script;
        const char* problem;
    };
    // 1A is won by D R U L; its catalogue entry allows no margin.
    const Case cases[] = {
        {"D R U", "1A.solution does not paint every square"},
        {"D R U L R", "1A.solution wins after swipe 4 of 5"},
        {"R D L U", ""},
        {"tap:Canvas/HUD/btPause wait:1 R D L U", ""},
        {"D D R U L", "1A.solution: swipe 2 (D) at (1, 1) runs into the wall next to the animal"},
        {"D R X", "1A.solution: 'X' is not a swipe"},
        {"D R L R U L", "1A.solution takes 6 swipes, more than 4 + margin 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        test::ContentCopy content;
        ASSERT_TRUE(eng::files::WriteAtomic(content.Levels() / "1A.solution", c.script));
        const std::string problems = ProblemsOf(CheckContent(content.Dir(), CheckOptions{}), "1A");
        if (*c.problem == '\0') {
            EXPECT_EQ("", problems);
        } else {
            EXPECT_NE(std::string::npos, problems.find(c.problem)) << problems;
        }
    }
}

TEST(LevelCheck, ASimulatorReplayThatDoesNotWinFailsTheLevel) {
    std::vector<std::string> played;
    CheckOptions options;
    options.simulatorReplay = [&](const CatalogueEntry& level, const std::string& script) {
        played.push_back(level.scene + ": " + script);
        return SimulatorVerdict{level.name != "1B", "painted 20 of 22", level.stateHash.value_or(0)};
    };
    const CheckReport report = CheckContent(test::ContentDir(), options);
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ("the simulator does not win with 1B.solution: painted 20 of 22\n", ProblemsOf(report, "1B"));
    EXPECT_EQ("", ProblemsOf(report, "1A"));
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ("FasesOficiais - 1A: D R U L", played.front());
}

TEST(LevelCheck, ALevelImageMissingFromTheCatalogueIsCaught) {
    test::ContentCopy content;
    std::filesystem::copy_file(content.Levels() / "1A.png", content.Levels() / "9Z.png");
    const CheckReport report = CheckContent(content.Dir(), CheckOptions{});
    EXPECT_FALSE(report.Ok());
    ASSERT_EQ(1u, report.problems.size());
    EXPECT_EQ("9Z.png is not in the catalogue", report.problems.front());
}

} // namespace
} // namespace levels
