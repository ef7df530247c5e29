/*
 * Runs the content check over the shipped levels and over copies with one thing broken, and
 * compares the problems it reports. Tests that change files work on a ContentCopy; those that only
 * read use ContentDir. A simulator is stood in for by a lambda in CheckOptions, which records the
 * scripts it is given and decides who wins. Problems of one level are read from its verdict
 * through ProblemsOf, while problems of the catalogue as a whole are in the report itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContentCopy.h"
#include "LevelBoards.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "tools/levels/LevelCheck.h"

namespace levels {
namespace {

// Joins the problems of one level, each ended by a newline. The result is also empty when the
// report has no such level, so an empty text alone does not prove that the level was checked.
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
    // Keeps the test from passing on a content folder where no levels were found.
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
    // The changed pixel takes one square off the board, so 20 becomes 19 and the edit is reported
    // a second time, apart from the fingerprint.
    EXPECT_NE(std::string::npos, problems.find("the number of squares is 19, the catalogue says 20")) << problems;
    // The neighbour was not touched, so the problems must stay with the level that caused them.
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
        CheckOptions only1A;
        // Without this the other levels would be checked again for each script.
        only1A.only = {"1A"};
        const std::string problems = ProblemsOf(CheckContent(content.Dir(), only1A), "1A");
        // A clean level needs its own comparison: find succeeds for an empty text whatever it
        // searches, so the other branch would accept any problem.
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
    options.simulatorReplay = [&](const CatalogueEntry& level, const std::string& script, PlayMode mode) {
        // Hard-mode plays win and are not recorded, so played holds normal-mode scripts alone.
        if (mode == PlayMode::Hard) return SimulatorVerdict{true, "", 0};
        played.push_back(level.scene + ": " + script);
        // Every level but 1B wins. The text about painted squares goes back for winners too, yet
        // 1A must end with no problems, so the text counts only on a loss. Handing back the
        // entry's own stateHash leaves the lost replay as the one thing to report.
        return SimulatorVerdict{level.name != "1B", "painted 20 of 22", level.stateHash.value_or(0)};
    };
    const CheckReport report = CheckContent(test::ContentDir(), options);
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ("the simulator does not win with 1B.solution: painted 20 of 22\n", ProblemsOf(report, "1B"));
    EXPECT_EQ("", ProblemsOf(report, "1A"));
    // Stops the test here if too little was played, as front() needs an element.
    ASSERT_GE(played.size(), 4u);
    EXPECT_EQ("FasesOficiais - 1A: D R U L", played.front());
}

// A level that changes in hard mode is replayed there by its hard-mode script; one without such a
// script, or whose script loses in hard mode, fails. 11B holds a path saw of hard mode only.
TEST(LevelCheck, ALevelWithHardOnlyObjectsMustBeWonInHardMode) {
    struct Case {
        bool hardScript;
        bool hardWins;
        const char* problem;
    };
    const Case cases[] = {
        {true, true, ""},
        {true, false, "the simulator does not win in hard mode with 11B.hard.solution: caught by a saw"},
        {false, true, "the level has objects of hard mode only but no hard-mode script 11B.hard.solution"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        test::ContentCopy content;
        if (c.hardScript) {
            ASSERT_TRUE(eng::files::WriteAtomic(content.Levels() / "11B.hard.solution", "wait:0.2 R D L U\n"));
        } else {
            // The copy may hold the shipped script, so the case without one has to take it away.
            // remove does not fail when there is no such file.
            std::filesystem::remove(content.Levels() / "11B.hard.solution");
        }
        std::vector<std::string> hardPlays;
        CheckOptions options;
        // 1A is the control: it has nothing of hard mode, so it must not be replayed there.
        options.only = {"1A", "11B"};
        options.simulatorReplay = [&](const CatalogueEntry& level, const std::string& script, PlayMode mode) {
            const bool hard = mode == PlayMode::Hard;
            if (hard) hardPlays.push_back(level.name + ": " + script);
            // Normal mode always wins, so hardWins decides only the hard-mode replay.
            return SimulatorVerdict{!hard || c.hardWins, "caught by a saw", level.stateHash.value_or(0)};
        };
        const std::string problems = ProblemsOf(CheckContent(content.Dir(), options), "11B");
        if (*c.problem == '\0') {
            EXPECT_EQ("", problems);
        } else {
            EXPECT_EQ(std::string(c.problem) + "\n", problems);
        }
        // The script was written with a newline at its end but is expected without one: it is
        // trimmed before it reaches the simulator.
        const bool played = std::find(hardPlays.begin(), hardPlays.end(), "11B: wait:0.2 R D L U") != hardPlays.end();
        EXPECT_EQ(played, c.hardScript);
        EXPECT_EQ(std::find(hardPlays.begin(), hardPlays.end(), "1A: D R U L"), hardPlays.end())
            << "a level with nothing of hard mode and no hard-mode script is not played in hard mode";
    }
}

// A designer checks the levels being worked on by name; a name the catalogue lacks is an error,
// not a check that passes by checking nothing.
TEST(LevelCheck, ChecksOnlyTheLevelsNamed) {
    struct Case {
        std::vector<std::string> only;
        std::vector<std::string> checked;
        std::vector<std::string> problems;
    };
    // The second case asks for 11B first and still gets 1A first: the order of the request does
    // not set the order of the report. In the third, the unknown name fails the report, but 1A is
    // checked all the same.
    const Case cases[] = {
        {{"1B"}, {"1B"}, {}},
        {{"11B", "1A"}, {"1A", "11B"}, {}},
        {{"1A", "9Z"}, {"1A"}, {"no level 9Z in the catalogue"}},
    };
    for (const Case& c : cases) {
        CheckOptions options;
        options.only = c.only;
        const CheckReport report = CheckContent(test::ContentDir(), options);
        std::vector<std::string> checked;
        for (const LevelVerdict& level : report.levels) checked.push_back(level.name);
        EXPECT_EQ(c.checked, checked);
        EXPECT_EQ(c.problems, report.problems);
        EXPECT_EQ(c.problems.empty(), report.Ok()) << report.Text();
    }
}

TEST(LevelCheck, ALevelImageMissingFromTheCatalogueIsCaught) {
    test::ContentCopy content;
    std::filesystem::copy_file(content.Levels() / "1A.png", content.Levels() / "9Z.png");
    const CheckReport report = CheckContent(content.Dir(), CheckOptions{});
    EXPECT_FALSE(report.Ok());
    // The stray image gives one problem of the report, not a level verdict, even though its pixels
    // are a copy of 1A.
    ASSERT_EQ(1u, report.problems.size());
    EXPECT_EQ("9Z.png is not in the catalogue", report.problems.front());
}

} // namespace
} // namespace levels
