// The shipped levels played headless through the real content and game code.
#include "SimTest.h"

#include <fstream>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "tools/levels/Catalogue.h"
#include "tools/sim/LevelSim.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// The parameter is the sub-level's short name, such as "12B". It serves both as the end of the
// scene's name and as the key to its solution.
class ShippedLevel : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedLevel, ItsGoldenReplayWinsAndPaintsEverySquare) {
    sim::ScratchDir data;
    const std::string level = GetParam();
    const sim::SimResult r = Play("FasesOficiais - " + level, Solution(level), data.path());
    EXPECT_TRUE(r.won);
    EXPECT_FALSE(r.dead);
    // Guards the next check: a board that counted no mud at all would pass it with 0 equal to 0.
    EXPECT_GT(r.mud, 0);
    EXPECT_EQ(r.painted, r.mud);
    EXPECT_EQ(r.coins, 3) << "every shipped level so far holds three coins on its route";
    EXPECT_EQ(r.diamonds, 1);
}

// Each run gets its own data directory, because a save left by the first would give the second a
// different start. The wait keeps the game running for half a second after the last swipe, so what
// happens after the win is compared too.
TEST_P(ShippedLevel, TheSameScriptTwiceEndsTheSameWay) {
    const std::string level = GetParam();
    const std::string script = Solution(level) + " wait:0.5";
    sim::ScratchDir first, second;
    const auto a = sim::ToJson(Play("FasesOficiais - " + level, script, first.path()));
    const auto b = sim::ToJson(Play("FasesOficiais - " + level, script, second.path()));
    // Comparing the dumped text covers every field that ToJson writes, without naming them here.
    EXPECT_EQ(a.dump(), b.dump());
}

// The list is kept by hand: a new sub-level is played by the two tests above only once its name is
// added.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Values("1A", "1B", "1C", "2A", "2B", "2C", "3A", "3B", "3C", "4A", "4B", "4C", "5A", "5B", "5C", "6A", "6B", "6C", "7A", "7B", "7C", "8A", "8B", "8C", "9A", "9B", "9C", "10A", "10B", "10C", "11A", "11B", "11C", "12A", "12B", "12C", "13A", "13B", "13C", "14A", "14B", "14C", "15A", "15B", "15C", "16A", "16B", "16C", "17A", "17B", "17C", "18A", "18B", "18C", "19A", "19B", "19C", "20A", "20B", "20C", "21A", "21B", "21C", "22A", "22B", "22C", "23A", "23B", "23C", "24A", "24B", "24C", "25A", "25B", "25C", "26A", "26B", "26C", "27A", "27B", "27C", "28A", "28B", "28C", "29A", "29B", "29C", "30A", "30B"));

// The script ends with the win and never taps the next button, so the level must be saved by the
// win itself.
TEST(LevelSim, WinningTheThirdSubLevelRaisesTheSavedLevelOnDisk) {
    sim::ScratchDir data;
    const sim::SimResult r = Play("FasesOficiais - 1C", Solution("1C"), data.path());
    ASSERT_TRUE(r.won);
    const auto text = eng::files::ReadText(data.path() / "mudslide.json");
    ASSERT_TRUE(text) << "the game-data file was written";
    EXPECT_EQ(eng::Json::parse(*text).at("actualLevel"), 2);
}

TEST(LevelSim, TheEndOfARunSavesWhatItWonSinceTheLastSavePoint) {
    sim::ScratchDir data;
    ASSERT_TRUE(Play("FasesOficiais - 1A", Solution("1A"), data.path()).won);
    // The fallbacks turn an absent file or key into 0, which fails the checks below with a
    // readable value instead of throwing.
    const eng::Json saved = eng::Json::parse(eng::files::ReadText(data.path() / "mudslide.json").value_or("{}"));
    EXPECT_EQ(saved.value("actualCoins", 0), 3);
    EXPECT_EQ(saved.value("diamond", 0), 1);
}

// The counterpart of the third sub-level's win: the file is written here too, but actualLevel
// stays at 1, where a fresh data directory starts.
TEST(LevelSim, WinningAnEarlierSubLevelLeavesTheSavedLevelAlone) {
    sim::ScratchDir data;
    ASSERT_TRUE(Play("FasesOficiais - 1B", Solution("1B"), data.path()).won);
    const auto text = eng::files::ReadText(data.path() / "mudslide.json");
    ASSERT_TRUE(text);
    EXPECT_EQ(eng::Json::parse(*text).at("actualLevel"), 1);
}

TEST(LevelSim, TheWinScreensNextButtonLeadsToTheNextSubLevel) {
    sim::ScratchDir data;
    const sim::SimResult r = Play("FasesOficiais - 1A", Solution("1A") + " tap:Canvas/WinHud/btNext", data.path());
    ASSERT_TRUE(r.won);
    EXPECT_EQ(r.nextScene, "FasesOficiais - 1B");
    // next is optional and stays empty when the run moves on to no scene, so it is checked before
    // it is dereferenced.
    ASSERT_TRUE(r.next);
    EXPECT_EQ(*r.next, "FasesOficiais - 1B");
}

// The run with three more swipes is held against one that stops at the solution, so no end
// position has to be written down here.
TEST(LevelSim, SwipesAfterTheWinChangeNothing) {
    sim::ScratchDir a, b;
    const auto won = Play("FasesOficiais - 1A", Solution("1A"), a.path());
    const auto more = Play("FasesOficiais - 1A", Solution("1A") + " U D R", b.path());
    EXPECT_EQ(won.playerX, more.playerX);
    EXPECT_EQ(won.playerZ, more.playerZ);
    EXPECT_EQ(won.painted, more.painted);
}

TEST(LevelSim, AnUnfinishedScriptLeavesTheLevelOpenWithThePaintSoFar) {
    sim::ScratchDir data;
    const sim::SimResult r = Play("FasesOficiais - 1A", "D", data.path());
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.playerX, 1);
    // The player starts at z 7 and a swipe down lowers z, so the slide over z 7 to 1 paints seven
    // squares.
    EXPECT_EQ(r.playerZ, 1);
    EXPECT_EQ(r.painted, 7) << "the start square and the six below it";
    EXPECT_FALSE(r.next);
}

// Write turns rows of text into a board image and Run plays it. Both use the one scratch
// directory, and each Write replaces the board.png before it, so a board has to be run before the
// next is written.
class LevelImage : public ::testing::Test {
protected:
    sim::ScratchDir dir;
    // The width comes from the first row, so there must be at least one row and none may be
    // shorter than the first.
    fs::path Write(const std::vector<std::string>& rows) {
        eng::Image image{static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), {}};
        image.pixels.resize(static_cast<size_t>(image.width * image.height));
        for (int j = 0; j < image.height; ++j)
            for (int i = 0; i < image.width; ++i) {
                // The image counts its rows from the bottom and the text from the top. With three
                // rows, j 0 reads rows[2] and j 2 reads rows[0], so the text looks like the board,
                // with z growing upwards.
                const char c = rows[static_cast<size_t>(image.height - 1 - j)][static_cast<size_t>(i)];
                image.At(i, j) = c == '#' ? eng::Rgba{0, 0, 0, 255}
                               : c == 'S' ? eng::Rgba{0, 255, 0, 255}
                               : c == '.' ? eng::Rgba{140, 140, 140, 255}
                                          : eng::Rgba{35, 0, 35, 255}; // a slot the base leaves empty
            }
        const fs::path file = dir.path() / "board.png";
        // EXPECT, because GoogleTest's ASSERT macros return without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(eng::WritePng(file, image));
        return file;
    }
    // A board that is refused still gives a result, with the reason in its loadError; error is for
    // a run that gives no result.
    std::optional<sim::SimResult> Run(const fs::path& image, const std::string& script, std::string* error) {
        sim::SimOptions options;
        options.contentDir = Content();
        options.dataDir = dir.path();
        options.levelImage = image;
        // The parsed script is dereferenced unchecked, so callers must pass one that parses.
        options.script = *sim::ParseScript(script);
        return sim::RunLevel(options, error);
    }
};

TEST_F(LevelImage, AnImageInTheStandardPalettePlaysFromItsStartCell) {
    std::string error;
    // S lies at x 1, z 1. The swipe slides over x 2 to x 3, where the wall at x 4 stops it, so one
    // move paints all three squares and wins.
    const auto r = Run(Write({"#####", "#S..#", "#####"}), "R", &error);
    ASSERT_TRUE(r) << error;
    EXPECT_TRUE(r->won);
    EXPECT_EQ(r->mud, 3);
    EXPECT_EQ(r->playerX, 3);
    EXPECT_EQ(r->playerZ, 1);
}

TEST_F(LevelImage, IsRefusedWithAReasonWhenItCannotBePlayed) {
    struct Case {
        std::vector<std::string> rows;
        const char* reason;
    };
    // In order: no start cell, two of them, a colour without a template, a lone start cell at the
    // image's edge, a right wall left open, and a gap in the top wall. Apart from the lone cell,
    // the boards differ from a playable one in a single respect, so each reason has one cause.
    const Case cases[] = {
        {{"#####", "#...#", "#####"}, "exactly one start cell"},
        {{"#####", "#S.S#", "#####"}, "exactly one start cell"},
        {{"#####", "#S.x#", "#####"}, "uses the colour slot 'roxo1_00', for which base/level holds no template"},
        {{"S"}, "the board is not enclosed"},
        {{"#####", "#S...", "#####"}, "the board is not enclosed"},
        {{"#.###", "#S..#", "#####"}, "the board is not enclosed"},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto r = Run(Write(c.rows), "R", &error);
        ASSERT_TRUE(r) << error;
        ASSERT_TRUE(r->loadError) << c.reason;
        EXPECT_NE(r->loadError->find(c.reason), std::string::npos) << *r->loadError;
        EXPECT_NE(r->loadError->find("board.png"), std::string::npos) << "names the image: " << *r->loadError;
        EXPECT_EQ(r->frames, 0) << "nothing was played";
    }
}

TEST_F(LevelImage, ABoardLargerThanAnyLevelIsRefusedBeforeATileIsBuilt) {
    std::vector<std::string> rows(1024, std::string(1024, '#'));
    // One start cell inside solid walls meets the other rules for a board, which leaves the size
    // as the only ground for refusal.
    rows[1][1] = 'S';
    std::string error;
    const auto r = Run(Write(rows), "R", &error);
    ASSERT_TRUE(r) << error;
    ASSERT_TRUE(r->loadError);
    // The message must give both the measured size and the limit, so whoever drew the image can
    // tell how far to shrink it.
    EXPECT_NE(r->loadError->find("board.png: the level image is 1024 x 1024 pixels; a level is at most 256 x 256"),
              std::string::npos)
        << *r->loadError;
    EXPECT_EQ(r->frames, 0);
}

} // namespace
} // namespace test
