/*
 * Checks the compiler that turns a text drawing into a level image and the JSON text of its
 * objects. Small drawings pin the orientation, the exact JSON and the line named in each error.
 * The object tests add their lines to the shared PortalDrawing, so their line numbers and cells
 * all follow from that one text. The last test compiles the shipped drawings and compares them
 * with the files beside them.
 */
#include <gtest/gtest.h>

#include "LevelBoards.h"
#include "game/board/ColorTable.h"
#include "engine/io/Files.h"
#include "tools/levels/LevelDrawing.h"

namespace levels {
namespace {

// The name must be that of a colour slot, as its index is used without a check.
eng::Rgba Slot(const char* name) {
    return board::ColorTable::Slots()[board::ColorTable::IndexOfName(name)].color;
}

// The text also has a comment before the legend, carriage returns at the line ends and a blank
// line after the board. The size of 2 by 2 shows that none of them became cells.
TEST(LevelDrawing, TopRowOfTheDrawingIsTheTopOfTheImage) {
    const std::optional<CompiledLevel> level =
        LevelDrawing::Compile("; two rows\r\nlegend\r\n# preto\r\nS verde10_00\r\no amarelo10_00\r\nboard\r\nS#\r\n#o\r\n\r\n");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->objects, "") << "a drawing without objects has no objects file";
    const eng::Image* image = &level->image;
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
        // Only a part of the message has to match, so a case may give just its beginning.
        EXPECT_NE(std::string::npos, error.find(c.error)) << error;
    }
}

// Three portals on a small board: a character drawn once is a cell, (column,row) counts from the
// bottom left, and a character drawn on several cells sets them all.
constexpr const char* PortalDrawing = "legend\n# preto\n. cinza50\nS verde10_00\nA ciano10_00\nB ciano10_00\n"
                                      "board\n#####\n#SA.#\n#..B#\n#####\n";

// In PortalDrawing A is at (2, 2) and B at (3, 1), so @B is written as "@3,1", and a /path or
// :Type after it is kept. Entries follow the order of the object lines. The '.' line gives one
// entry for each of its three cells, from the top row down and left to right: (3, 2), (1, 1), (2,
// 1). Cell (1, 1) appears twice because the earlier entry is for its child Mud, not for the cell
// itself.
TEST(LevelDrawing, ObjectsSetFieldsOfTheCellsTheyName) {
    const std::string text = std::string(PortalDrawing) +
                             "objects\n"
                             "; the pair\n"
                             "A Portal direction=down broPortal=@B trBroPortal=@B/Exit timeRessurgePlayer=0.9\n"
                             "B Portal direction=left broPortal=@(2,2):Portal trBroPortal=@A/Exit\n"
                             "(1,1)/Mud SquareMudInGame normalMud=\"materials/mud.json\"\n"
                             ". Marker path=[@A @(3,1) [1, 0]] on=true\n";
    std::string error;
    const std::optional<CompiledLevel> level = LevelDrawing::Compile(text, &error);
    ASSERT_TRUE(level) << error;
    // The whole text is compared, so spacing and the order of fields matter as well. Bare words
    // and quoted texts become JSON strings, while numbers, true and lists keep their own form.
    EXPECT_EQ(level->objects,
              "{\"cells\": [\n"
              "  {\"cell\":[2,2],\"components\":{\"Portal\":{\"direction\":\"down\",\"broPortal\":\"@3,1\","
              "\"trBroPortal\":\"@3,1/Exit\",\"timeRessurgePlayer\":0.9}}},\n"
              "  {\"cell\":[3,1],\"components\":{\"Portal\":{\"direction\":\"left\",\"broPortal\":\"@2,2:Portal\","
              "\"trBroPortal\":\"@2,2/Exit\"}}},\n"
              "  {\"cell\":[1,1],\"object\":\"Mud\",\"components\":{\"SquareMudInGame\":{\"normalMud\":\"materials/mud.json\"}}},\n"
              "  {\"cell\":[3,2],\"components\":{\"Marker\":{\"path\":[\"@2,2\",\"@3,1\",[1,0]],\"on\":true}}},\n"
              "  {\"cell\":[1,1],\"components\":{\"Marker\":{\"path\":[\"@2,2\",\"@3,1\",[1,0]],\"on\":true}}},\n"
              "  {\"cell\":[2,1],\"components\":{\"Marker\":{\"path\":[\"@2,2\",\"@3,1\",[1,0]],\"on\":true}}}\n"
              "]}\n");
}

// "hard" in place of a component marks what the target names as there in hard mode only, beside
// whatever the other lines set on it.
TEST(LevelDrawing, HardMarksObjectsOfHardModeOnly) {
    const std::string text = std::string(PortalDrawing) + "objects\n"
                                                          "B Portal direction=up\n"
                                                          "B hard\n"
                                                          "(1,1)/Mud hard\n";
    std::string error;
    const std::optional<CompiledLevel> level = LevelDrawing::Compile(text, &error);
    ASSERT_TRUE(level) << error;
    // Both lines for B end up in one entry. Mud has no component of its own, so its entry keeps an
    // empty components object beside the mark.
    EXPECT_EQ(level->objects, "{\"cells\": [\n"
                              "  {\"cell\":[3,1],\"components\":{\"Portal\":{\"direction\":\"up\"}},\"hardOnly\":true},\n"
                              "  {\"cell\":[1,1],\"object\":\"Mud\",\"components\":{},\"hardOnly\":true}\n"
                              "]}\n");
}

TEST(LevelDrawing, ReportsWhereObjectsAreWrong) {
    struct Case {
        const char* objects;
        const char* error;
    };
    const Case cases[] = {
        {"Z Portal direction=up\n", "line 13: 'Z' is not drawn on the board"},
        {"(5,1) Portal direction=up\n", "line 13: (5,1) is not on the board, which is 5 by 4"},
        {"(1) Portal direction=up\n", "line 13: (1) is not (column,row)"},
        {"A Portal broPortal=@.\n", "line 13: '@.': '.' is drawn on 3 cells"},
        {"A Portal broPortal=@Q\n", "line 13: 'Q' is not drawn on the board"},
        {"A Portal\n", "line 13: expected field=value after Portal"},
        {"A\n", "line 13: expected a component type"},
        {"A Portal direction\n", "line 13: expected field=value, not 'direction'"},
        {"A Portal direction=\n", "line 13: expected a value after ="},
        {"A Portal a=1 a=2\n", "line 13: a is given twice"},
        {"A Portal a=1\n; fine\nA Portal a=2\n", "line 15: Portal.a of (2, 2) is set on an earlier line too"},
        {"A Portal path=[@B\n", "line 13: a list is not closed with ]"},
        {"A Portal name=\"open\n", "line 13: a text is not closed"},
        {"A? Portal a=1\n", "line 13: after the cell comes /path or a space"},
        {"A Portal a=@B?\n", "line 13: '@B?': after the cell comes /path or :Type"},
        {"A hard now\n", "line 13: nothing follows hard, not 'now'"},
        {"A hard\nA hard\n", "line 14: (2, 2) is marked hard on an earlier line too"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelDrawing::Compile(std::string(PortalDrawing) + "objects\n" + c.objects, &error)) << c.objects;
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
        const std::optional<CompiledLevel> compiled = LevelDrawing::Compile(*text, &error);
        ASSERT_TRUE(compiled) << error;
        // A copy, because replace_extension changes the path in place.
        std::filesystem::path png = file.path();
        png.replace_extension(".png");
        const std::optional<eng::Image> shipped = eng::ReadPng(png, &error);
        ASSERT_TRUE(shipped) << error;
        // The pixels are one flat list, so the sizes are compared separately: 2 by 3 and 3 by 2
        // could hold the same list.
        EXPECT_EQ(shipped->width, compiled->image.width);
        EXPECT_EQ(shipped->height, compiled->image.height);
        EXPECT_TRUE(shipped->pixels == compiled->image.pixels);
        const std::filesystem::path objects = LevelDrawing::ObjectsFileOf(png);
        // A level without an objects file counts as one with no objects, which is what a drawing
        // without an objects section compiles to.
        EXPECT_EQ(eng::files::ReadText(objects).value_or(""), compiled->objects) << objects;
        ++compared;
    }
    // The loop passes over everything but drawings, so without this count a folder with none would
    // pass.
    EXPECT_GE(compared, 4);
}

} // namespace
} // namespace levels
