/*
 * Records levels into a copy of the content, then reads back what reached the disk.
 * LevelRecord::Record fills the catalogue and, for a board the tools can solve, the golden script;
 * Catalogue::Read shows the entry, and CheckContent judges the same directory afterwards. Where a
 * simulator replay matters, the same callback goes to both the recording and the check, so that
 * they are held to one notion of play. Refusals are tested through the error text.
 */
#include <gtest/gtest.h>

#include "ContentCopy.h"
#include "LevelBoards.h"
#include "engine/io/Files.h"
#include "tools/levels/Catalogue.h"
#include "tools/levels/LevelCheck.h"
#include "tools/levels/Fingerprint.h"
#include "tools/levels/LevelRecord.h"
#include "tools/sim/SimReplay.h"

namespace levels {
namespace {

TEST(LevelRecord, EntersALevelWithItsMeasuresAndAGoldenScript) {
    test::ContentCopy content;
    // With both files gone, the single entry and the script read below can only have come from
    // Record.
    std::filesystem::remove(content.Levels() / "catalogue.json");
    std::filesystem::remove(content.Levels() / "1A.solution");
    std::string error;
    const std::optional<std::string> report = LevelRecord::Record(content.Dir(), RecordRequest{"1A", "", false, 1, {}}, {}, &error);
    ASSERT_TRUE(report) << error;
    const std::optional<std::vector<CatalogueEntry>> entries = Catalogue::Read(content.Levels() / "catalogue.json");
    ASSERT_TRUE(entries);
    ASSERT_EQ(1u, entries->size());
    const CatalogueEntry& entry = entries->front();
    EXPECT_EQ("FasesOficiais - 1A", entry.scene);
    // This count and the script's length below must agree: a solution of five swipes would make
    // ten bytes, five letters, four spaces and the line end.
    EXPECT_EQ(4, entry.minSwipes);
    EXPECT_EQ(20, entry.squares);
    EXPECT_EQ(3, entry.coins);
    EXPECT_EQ(1, entry.margin);
    const std::optional<std::string> golden = eng::files::ReadText(content.Levels() / "1A.solution");
    ASSERT_TRUE(golden);
    EXPECT_EQ(8u, golden->size()); // four swipes, three spaces and a line end
    // No simulator replay is given here, so a level recorded without one passes; the next test
    // shows that a lacking state hash counts once a replay is given.
    const CheckReport check = CheckContent(content.Dir(), CheckOptions{});
    ASSERT_EQ(1u, check.levels.size());
    EXPECT_TRUE(check.levels.front().problems.empty()) << check.Text();
}

TEST(LevelRecord, KeepsTheStateTheGoldenReplayEndsInAndTheCheckHoldsPlayToIt) {
    test::ContentCopy content;
    const SimulatorReplay replay = sim::SimulatorReplayFor(test::ContentDir()); // its scenes play the same images
    std::string error;
    ASSERT_TRUE(LevelRecord::Record(content.Dir(), RecordRequest{"1A", "", {}, 2, replay}, {}, &error)) << error;
    // The second request leaves the margin unset, so the 2 expected below can only be carried over
    // from the entry the first one wrote.
    ASSERT_TRUE(LevelRecord::Record(content.Dir(), RecordRequest{"1A", "", {}, {}, replay}, {}, &error)) << error;
    const auto cataloguePath = content.Levels() / "catalogue.json";
    // Only 1A is judged below: the rest of the catalogue would be replayed for nothing.
    std::vector<CatalogueEntry> entries = Catalogue::Read(cataloguePath).value();
    // Keeping just the front entry relies on 1A standing first in the catalogue.
    entries.resize(1);
    ASSERT_TRUE(Catalogue::Write(cataloguePath, entries));
    // A reference into the vector: changes made through it reach the disk when entries is written
    // again, and it holds only while the vector is not resized.
    CatalogueEntry& entry = entries.front();
    EXPECT_EQ(entry.margin, 2) << "recorded again, the level keeps its margin";
    ASSERT_TRUE(entry.stateHash);
    const uint64_t recorded = *entry.stateHash;
    // CheckContent reads the catalogue from disk on each call, so a changed entry must be written
    // before this is called. Taking the front level is right because one entry is left.
    const auto problemsOf1A = [&] {
        CheckOptions options;
        options.simulatorReplay = replay;
        const CheckReport report = CheckContent(content.Dir(), options);
        return report.levels.front().problems;
    };
    EXPECT_TRUE(problemsOf1A().empty());

    // Flipping the lowest bit gives a different hash whatever was recorded: 6 becomes 7, and 7
    // becomes 6.
    entry.stateHash = recorded ^ 1;
    ASSERT_TRUE(Catalogue::Write(cataloguePath, entries));
    const std::vector<std::string> changed = problemsOf1A();
    ASSERT_EQ(changed.size(), 1u);
    // The message must name the state the replay really reached, which is the recorded one, not
    // the altered value in the catalogue.
    EXPECT_NE(changed.front().find("the golden replay ends in state " + FormatFingerprint(recorded)), std::string::npos)
        << changed.front();

    // With a replay at hand, an entry without a hash is a problem of its own, not a comparison to
    // be skipped.
    entry.stateHash.reset();
    ASSERT_TRUE(Catalogue::Write(cataloguePath, entries));
    const std::vector<std::string> missing = problemsOf1A();
    ASSERT_EQ(missing.size(), 1u);
    EXPECT_NE(missing.front().find("no state hash"), std::string::npos) << missing.front();
}

TEST(LevelRecord, RefusesDeadEndsUnlessAllowed) {
    test::ContentCopy content;
    // From S the animal slides right to the shaft. Once it goes up or down there, it can stop only
    // at the shaft's two ends and at the left end of the lowest corridor, and no slide from these
    // stops in the S row again: three dead ends.
    ASSERT_TRUE(eng::WritePng(content.Levels() / "5X.png", test::ImageOf({
                                                                 "########",
                                                                 "####.###",
                                                                 "#S...###",
                                                                 "####.###",
                                                                 "#....###",
                                                                 "########",
                                                             })));
    std::string error;
    EXPECT_FALSE(LevelRecord::Record(content.Dir(), RecordRequest{"5X", "", false, 0, {}}, {}, &error));
    EXPECT_EQ("5X.png has 3 dead ends; record it with --allow-dead-ends if that is meant", error);
    // The third field permits the dead ends. The check below gets no such permission itself, yet
    // must pass.
    ASSERT_TRUE(LevelRecord::Record(content.Dir(), RecordRequest{"5X", "Trial", true, 0, {}}, {}, &error)) << error;
    const CheckReport report = CheckContent(content.Dir(), CheckOptions{});
    EXPECT_TRUE(report.Ok()) << report.Text();
    EXPECT_EQ("Trial", Catalogue::Read(content.Levels() / "catalogue.json")->back().scene);
}

// A board with spikes on it is proven by the simulator playing the golden script written for it:
// the tools claim no minimum for it and write no script of their own.
TEST(LevelRecord, ABoardTheSlideModelDoesNotFollowNeedsAGoldenScriptAndTheSimulator) {
    test::ContentCopy content;
    ASSERT_TRUE(eng::WritePng(content.Levels() / "6X.png", test::ImageOf({"#######", "#S.^..#", "#######"})));
    std::string error;
    EXPECT_FALSE(LevelRecord::Record(content.Dir(), RecordRequest{"6X", "", false, 0, {}}, {}, &error));
    EXPECT_NE(error.find("vermelho10_00, a mechanic or hazard that moves in time"), std::string::npos) << error;
    EXPECT_NE(error.find("write its golden script to 6X.solution"), std::string::npos) << error;
    EXPECT_FALSE(eng::files::Exists(content.Levels() / "6X.solution"));

    ASSERT_TRUE(eng::files::WriteAtomic(content.Levels() / "6X.solution", "L wait:2.5 R\n"));
    std::vector<std::string> played;
    // Stands in for the simulator: it notes each script it is handed, passes 6X alone and reports
    // 7 as the end state.
    const SimulatorReplay replay = [&](const CatalogueEntry& entry, const std::string& script, PlayMode) {
        played.push_back(entry.name + ": " + script);
        return SimulatorVerdict{entry.name == "6X", "", 7};
    };
    ASSERT_TRUE(LevelRecord::Record(content.Dir(), RecordRequest{"6X", "", false, 0, replay}, {}, &error)) << error;
    // A minimum of 0 marks a level for which none is claimed. The new entry is looked for at the
    // back, where Record adds it.
    EXPECT_EQ(Catalogue::Read(content.Levels() / "catalogue.json")->back().minSwipes, 0);
    CheckOptions options;
    options.simulatorReplay = replay;
    const CheckReport report = CheckContent(content.Dir(), options);
    const LevelVerdict& verdict = report.levels.back();
    EXPECT_TRUE(verdict.problems.empty()) << report.Text();
    EXPECT_EQ(verdict.summary, "not modelled, proven by its golden replay");
    EXPECT_EQ(played.back(), "6X: L wait:2.5 R") << "the simulator plays the script as written, waits and all";
}

TEST(LevelRecord, TakesOnlyPlainLevelNames) {
    test::ContentCopy content;
    std::string error;
    // The name becomes part of file names such as 1A.solution, so a path in it would point outside
    // the levels folder.
    EXPECT_FALSE(LevelRecord::Record(content.Dir(), RecordRequest{"../1A", "", false, 0, {}}, {}, &error));
    EXPECT_EQ("a level name is letters, digits, '_' and '-' only", error);
}

} // namespace
} // namespace levels
