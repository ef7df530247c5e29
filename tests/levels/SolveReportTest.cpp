/*
 * Solves small drawn boards and checks what is said about them in two forms, the JSON line and the
 * readable text. Analyse turns a drawing into an image and then an analysis, which the tests hand
 * to SolveReport. Three outcomes are covered: a proven minimum, a proven impossibility and a board
 * that was not solved at all. Cells in the expected output count y from the bottom row, so the
 * start of the six-row board is (1, 3).
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelBoards.h"
#include "tools/levels/SolveReport.h"

namespace levels {
namespace {

LevelAnalysis Analyse(const std::vector<std::string>& rows) {
    // The result is used without a check, so the rows must draw a board that Of accepts.
    return *LevelAnalysis::Of(LevelSource{test::ImageOf(rows), {}}, SolveOptions{});
}

// Seconds vary from run to run; everything else of the line is fixed.
std::string WithoutSeconds(const std::string& line) {
    const size_t from = line.find("\"seconds\": ");
    // Another field has to follow the seconds: this finds its comma, and to + 2 drops the space as
    // well, so "a": 1, "seconds": 0.5, "b": 2 becomes "a": 1, "b": 2.
    const size_t to = line.find(',', from);
    return line.substr(0, from) + line.substr(to + 2);
}

TEST(SolveReport, JsonLineHasTheDocumentedShape) {
    const LevelAnalysis level = Analyse({
        "########",
        "####.###",
        "#S...###",
        "####.###",
        "#....###",
        "########",
    });
    const std::string line = SolveReport::JsonLine(level);
    EXPECT_EQ(std::string::npos, line.find('\n'));
    EXPECT_EQ("{\"solvable\": true, \"exact\": true, \"swipes\": 4, \"script\": \"R U D L\", \"states\": " +
                  std::to_string(level.solve.states) + ", \"dead_ends\": [[4, 4], [4, 1], [1, 1]]}",
              WithoutSeconds(line));
    const nlohmann::json json = nlohmann::json::parse(line);
    EXPECT_TRUE(json["seconds"].is_number_float());
}

TEST(SolveReport, AnUnwinnableLevelHasNoScript) {
    const LevelAnalysis level = Analyse({"#######", "#S....#", "###.###", "###.###", "#######"});
    const nlohmann::json json = nlohmann::json::parse(SolveReport::JsonLine(level));
    EXPECT_FALSE(json["solvable"]);
    // Exact without solvable means that no script exists; on a board that was not solved both are
    // false, and nothing is proved.
    EXPECT_TRUE(json["exact"]);
    EXPECT_EQ(0, json["swipes"]);
    EXPECT_EQ("", json["script"]);
    EXPECT_NE(std::string::npos, SolveReport::Text(level).find("cannot be won: no slide paints the square at (3, 1)"));
}

TEST(SolveReport, ABoardWithAMechanicThatMovesInTimeIsNotSolvedAndSaysSo) {
    const LevelAnalysis level = Analyse({"#######", "#S.^..#", "###.###", "#######"});
    EXPECT_EQ(level.solve.status, SolveStatus::NotModelled);
    EXPECT_TRUE(level.deadEnds.empty());
    const nlohmann::json json = nlohmann::json::parse(SolveReport::JsonLine(level));
    EXPECT_FALSE(json["solvable"]);
    EXPECT_FALSE(json["exact"]);
    const std::string text = SolveReport::Text(level);
    EXPECT_NE(std::string::npos, text.find("not solved: the board holds vermelho10_00")) << text;
    EXPECT_NE(std::string::npos, text.find("no minimum and no dead ends are claimed")) << text;
    // The colon matters: the sentence expected just above contains the words "dead ends" itself.
    EXPECT_EQ(std::string::npos, text.find("dead ends:")) << text;
}

TEST(SolveReport, TextNamesEachDeadEndWithTheSwipeIntoIt) {
    const std::string text = SolveReport::Text(Analyse({
        "########",
        "####.###",
        "#S...###",
        "####.###",
        "#....###",
        "########",
    }));
    EXPECT_NE(std::string::npos, text.find("minimum 4 swipes (proven): R U D L")) << text;
    EXPECT_NE(std::string::npos, text.find("3 dead ends:\n  (4, 4): entered by U from (4, 3); (2, 3) can no longer be painted\n"))
        << text;
}

} // namespace
} // namespace levels
