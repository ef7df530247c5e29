#include <gtest/gtest.h>

#include "LevelBoards.h"
#include "game/board/ColorTable.h"
#include "engine/io/Files.h"
#include "tools/levels/LevelDrawing.h"

namespace levels {
namespace {

eng::Rgba Slot(const char* name) {
    return board::ColorTable::Slots()[board::ColorTable::IndexOfName(name)].color;
}

TEST(LevelDrawing, TopRowOfTheDrawingIsTheTopOfTheImage) {
    const std::optional<eng::Image> image =
        LevelDrawing::Compile("; two rows\r\nlegend\r\n# preto\r\nS verde10_00\r\no amarelo10_00\r\nboard\r\nS#\r\n#o\r\n\r\n");
    ASSERT_TRUE(image);
    EXPECT_EQ(2, image->width);
    EXPECT_EQ(2, image->height);
    EXPECT_EQ(Slot("verde10_00"), image->At(0, 1)); // top left
    EXPECT_EQ(Slot("amarelo10_00"), image->At(1, 0)); // bottom right
    EXPECT_EQ(Slot("preto"), image->At(0, 0));
}

TEST(LevelDrawing, ReportsWhereADrawingIsWrong) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"board\n#\n", "line 1: expected 'legend'"},
        {"legend\n# preto\n", "line 2: expected 'board' after the legend"},
        {"legend\n# pretto\nboard\n#\n", "line 2: 'pretto' is not a colour slot"},
        {"legend\n# preto\n# cinza50\nboard\n#\n", "line 3: '#' is in the legend twice"},
        {"legend\n#preto\nboard\n#\n", "line 2: a legend line is one character"},
        {"legend\n# preto\nboard\n##\n#\n", "line 5: the row is 1 cells wide, the first is 2"},
        {"legend\n# preto\nboard\n##\n#x\n", "line 5: column 2: 'x' is not in the legend"},
        {"legend\n# preto\nboard\n\n", "line 3: the board has no rows"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelDrawing::Compile(c.text, &error)) << c.text;
        EXPECT_NE(std::string::npos, error.find(c.error)) << error;
    }
}

TEST(LevelDrawing, ShippedDrawingsCompileToTheShippedImages) {
    const std::filesystem::path levels = test::ContentDir() / "levels";
    int compared = 0;
    for (const auto& file : std::filesystem::directory_iterator(levels)) {
        if (file.path().extension() != ".txt") {
            continue;
        }
        SCOPED_TRACE(file.path().filename().string());
        const std::optional<std::string> text = eng::files::ReadText(file.path());
        ASSERT_TRUE(text);
        std::string error;
        const std::optional<eng::Image> compiled = LevelDrawing::Compile(*text, &error);
        ASSERT_TRUE(compiled) << error;
        std::filesystem::path png = file.path();
        const std::optional<eng::Image> shipped = eng::ReadPng(png.replace_extension(".png"), &error);
        ASSERT_TRUE(shipped) << error;
        EXPECT_EQ(shipped->width, compiled->width);
        EXPECT_EQ(shipped->height, compiled->height);
        EXPECT_TRUE(shipped->pixels == compiled->pixels);
        ++compared;
    }
    EXPECT_GE(compared, 4);
}

} // namespace
} // namespace levels
