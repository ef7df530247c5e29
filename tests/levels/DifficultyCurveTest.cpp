/*
 * Checks the difficulty curve from its parts up to the shipped levels. Several tests build a short
 * curve by hand with Point, let DifficultyCurve mark its cliffs or sort it, and read the result
 * from the points, the text table or the plotted image. MarkCliffs has to run before the table or
 * the plot is made, as both show the flag it sets. The last two tests compute the curve of the
 * real content and judge the campaign itself, so a changed level can fail them with no change in
 * the code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Png.h"
#include "tools/levels/CurvePlot.h"
#include "tools/levels/DifficultyCurve.h"
#include "tools/levels/LevelMechanics.h"
#include "tools/levels/LevelStats.h"
#include "LevelBoards.h"

namespace levels {
namespace {

// A level without a minimum is either one whose search stopped early or, with modelled false, one
// that is not modelled; the verdict text follows from the two.
CurvePoint Point(const std::string& name, std::optional<int> minimum, bool modelled = true) {
    CurvePoint point;
    point.name = name;
    point.width = 7;
    point.height = 7;
    point.squares = 10;
    point.minimum = minimum;
    point.modelled = modelled;
    point.verdict = modelled ? (minimum ? std::to_string(*minimum) + " swipes" : "stopped (at least 9)") : "not modelled";
    return point;
}

// The limit is strict: 9 to 6 loses 3, exactly a third, and passes, while 9 to 5 loses 4 and is a
// cliff.
TEST(DifficultyCurveTest, DropOfMoreThanAThirdIsACliff) {
    struct Case {
        int before;
        int after;
        bool cliff;
    };
    const std::vector<Case> cases{
        {9, 6, false},  // exactly a third
        {9, 5, true},
        {12, 8, false},
        {12, 7, true},
        {4, 40, false}, // climbing is never a cliff
        {10, 10, false},
        {3, 2, false},
        {3, 1, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DifficultyCurve::IsCliff(c.before, c.after), c.cliff) << c.before << " -> " << c.after;
    }
}

TEST(DifficultyCurveTest, CliffsCompareWithTheLastProvenLevelAcrossGaps) {
    // 1B and 1C have no minimum and are passed over, so 2A is measured against 1A: 12 to 7 loses
    // 5, more than 4. 2C loses exactly a third of 9 and is no cliff.
    std::vector<CurvePoint> curve{Point("1A", 12), Point("1B", std::nullopt, false), Point("1C", std::nullopt),
                                  Point("2A", 7), Point("2B", 9), Point("2C", 6)};
    DifficultyCurve::MarkCliffs(curve);
    std::vector<bool> cliffs;
    for (const CurvePoint& point : curve) cliffs.push_back(point.cliff);
    EXPECT_EQ(cliffs, (std::vector<bool>{false, false, false, true, false, false}));
}

TEST(DifficultyCurveTest, LevelsBeyondTheStoryClimbApartFromIt) {
    // Intro falls from 40 to 4 yet is no cliff, because levels outside the story are not compared
    // with it. Among themselves they are: 20 to 12 loses 8, more than a third.
    std::vector<CurvePoint> curve{Point("1A", 4), Point("2A", 40), Point("Intro", 4), Point("Adventure1", 20),
                                  Point("Adventure2", 12)};
    DifficultyCurve::MarkCliffs(curve);
    std::vector<bool> cliffs;
    for (const CurvePoint& point : curve) cliffs.push_back(point.cliff);
    EXPECT_EQ(cliffs, (std::vector<bool>{false, false, false, false, true}));
}

TEST(DifficultyCurveTest, CampaignOrderIsByLevelNumberThenSubLevel) {
    // As plain text 10A would sort before 1B and 2A, so the number has to be compared as a number.
    // Names without one follow the numbered levels.
    std::vector<CurvePoint> curve{Point("10A", 1), Point("Adventure", 1), Point("2C", 1), Point("2A", 1),
                                  Point("1B", 1),  Point("Bonus", 1)};
    DifficultyCurve::SortCampaignOrder(curve);
    std::vector<std::string> names;
    for (const CurvePoint& point : curve) names.push_back(point.name);
    EXPECT_EQ(names, (std::vector<std::string>{"1B", "2A", "2C", "10A", "Adventure", "Bonus"}));
}

TEST(DifficultyCurveTest, TableShowsEachLevelAndMarksTheDrop) {
    // 1B needs half the swipes of 1A, which earns the note at the end of its row.
    std::vector<CurvePoint> curve{Point("1A", 12), Point("1B", 6), Point("1C", std::nullopt, false)};
    curve[2].mechanics = {"portals", "spikes"};
    curve[2].hardOnlyObjects = true;
    DifficultyCurve::MarkCliffs(curve);
    const std::string table = LevelStats::Table(curve);
    EXPECT_EQ(table,
              "level  size  squares  min swipes    dead ends  hard  mechanics\n"
              "1A     7x7   10       12            0          -     -\n"
              "1B     7x7   10       6             0          -     -               drop of more than a third\n"
              "1C     7x7   10       not modelled  -          yes   portals,spikes\n");
}

TEST(DifficultyCurveTest, MechanicsAreNamedOnceInCampaignOrder) {
    const LevelSource level = test::SourceOf({"#######", "#S.^.A#", "#b...B#", "#######"},
                                             "A Portal direction=left broPortal=@B trBroPortal=@B/Exit\n"
                                             "B Portal direction=left broPortal=@A trBroPortal=@A/Exit\n");
    // The board has two portals, but the list names the kind once.
    EXPECT_EQ(MechanicsOf(level.image), (std::vector<std::string>{"portals", "birds", "spikes"}));
    EXPECT_TRUE(MechanicsOf(test::ImageOf({"####", "#S.#", "####"})).empty());
}

TEST(DifficultyCurveTest, PlotIsAPngOfTheChartsSize) {
    std::vector<CurvePoint> curve{Point("1A", 4), Point("1B", 8), Point("1C", std::nullopt, false),
                                  Point("2A", 45), Point("2B", 20)};
    DifficultyCurve::MarkCliffs(curve);
    const eng::Image plot = CurvePlot::Draw(curve);
    EXPECT_EQ(plot.width, CurvePlot::WidthFor(5));
    EXPECT_EQ(plot.height, CurvePlot::Height());
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "curve-plot-test.png";
    std::string error;
    ASSERT_TRUE(eng::WritePng(file, plot, &error)) << error;
    const std::optional<eng::Image> read = eng::ReadPng(file, &error);
    // Removed before the assertion, so a failed read leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->width, plot.width);
    EXPECT_EQ(read->height, plot.height);
    // The tallest level's bar reaches the top of the chart; the drop from 45 to 20 is drawn red.
    const int base = CurvePlot::BottomMargin + 1;
    // Skips the left margin, the first gap and one bar with its gap per index; the last pixel
    // added lands inside the bar.
    const auto barX = [](int index) {
        return CurvePlot::LeftMargin + CurvePlot::GapPixels + index * (CurvePlot::BarPixels + CurvePlot::GapPixels) + 1;
    };
    // Expects the scale to end at 50 for a tallest level of 45, with rows counted from the bottom.
    // Just below this height is bar, just above it is not.
    const int top = base + CurvePlot::ChartPixels * 45 / 50;
    EXPECT_EQ(plot.At(barX(3), top - 1).b, 190);
    EXPECT_NE(plot.At(barX(3), top + 1).b, 190);
    EXPECT_EQ(plot.At(barX(4), base).r, 210);
    EXPECT_NE(plot.At(barX(1), base).r, 210);
}

TEST(DifficultyCurveTest, ShippedCatalogueCurveCoversEveryLevel) {
    std::string error;
    const std::optional<std::vector<CurvePoint>> curve = DifficultyCurve::Of(test::ContentDir(), {}, &error);
    ASSERT_TRUE(curve) << error;
    ASSERT_FALSE(curve->empty());
    EXPECT_EQ(curve->front().name, "1A");
    EXPECT_FALSE(curve->front().hardOnlyObjects);
    const auto level11B = std::find_if(curve->begin(), curve->end(), [](const CurvePoint& p) { return p.name == "11B"; });
    ASSERT_NE(level11B, curve->end());
    EXPECT_TRUE(level11B->hardOnlyObjects) << "its second path saw runs in hard mode only";
    for (const CurvePoint& point : *curve) {
        EXPECT_EQ(point.verdict.find("error"), std::string::npos) << point.name << ": " << point.verdict;
        // Levels that are not modelled may lack a minimum; a modelled one must have been solved.
        EXPECT_TRUE(!point.modelled || point.minimum) << point.name;
    }
}

// The story's curve as the stats table draws it: over the story levels the solver models, the
// first is short, the last long, and no step down from one to the next drops by more than a third.
TEST(DifficultyCurveTest, TheStorysCurveClimbsWithoutCliffs) {
    std::string error;
    const std::optional<std::vector<CurvePoint>> curve = DifficultyCurve::Of(test::ContentDir(), {}, &error);
    ASSERT_TRUE(curve) << error;
    // Pointers into the curve, which outlives them and is not changed.
    std::vector<const CurvePoint*> modelled;
    for (const CurvePoint& point : *curve) {
        const bool story = !point.name.empty() && point.name.front() >= '0' && point.name.front() <= '9';
        if (story && point.minimum) modelled.push_back(&point);
    }
    // With two levels the loop below makes at least one comparison, and front() and back() are
    // different levels.
    ASSERT_GE(modelled.size(), 2u);
    EXPECT_LT(*modelled.front()->minimum, 10) << modelled.front()->name;
    EXPECT_GE(*modelled.back()->minimum, 40) << modelled.back()->name;
    // The previous entry here is also the level the flag was measured against, since levels
    // without a minimum are passed over in both places.
    for (size_t i = 1; i < modelled.size(); ++i) {
        EXPECT_FALSE(modelled[i]->cliff) << modelled[i - 1]->name << " " << *modelled[i - 1]->minimum << " to "
                                         << modelled[i]->name << " " << *modelled[i]->minimum;
    }
}

} // namespace
} // namespace levels
