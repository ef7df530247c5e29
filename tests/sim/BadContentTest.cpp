// Content broken the ways a careless level designer breaks it, over a copy of the shipped content:
// the simulator answers each with one message naming the file, the object and the key, and a
// non-zero exit; the level check says the same for every catalogued level.
#include "SimTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "tools/levels/LevelCheck.h"
#include "tools/sim/ScratchDir.h"
#include "tools/sim/SimReplay.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The shipped content in a scratch folder, with some files replaced.
class ContentWith {
public:
    // Keys of the map are paths relative to the content folder and values are whole file contents.
    // The copy comes first, so that a given file replaces the shipped one of the same path, or is
    // added where there is none.
    explicit ContentWith(const std::map<std::string, std::string>& files) {
        fs::copy(Content(), dir.path(), fs::copy_options::recursive);
        for (const auto& [path, text] : files) {
            // A file may go into a folder that the shipped content does not have.
            fs::create_directories((dir.path() / path).parent_path());
            // Binary, because some of the texts are PNG bytes that must arrive unchanged. The
            // stream is a temporary, so the file is closed and complete before the next one is
            // written and before anything reads it.
            std::ofstream(dir.path() / path, std::ios::binary) << text;
        }
    }
    const fs::path& path() const { return dir.path(); }

private:
    // The folder belongs to this object: a test keeps its ContentWith in a local for as long as a
    // program reads from the path.
    sim::ScratchDir dir;
};

// Level 1A's scene with more entries after its own, spliced in as text: the library's copies of a
// value recurse, and one entry nests deeper than a sanitized stack holds.
std::string Level1AWith(const std::string& entries) {
    // Parsing and dumping brings the scene to one compact text, whatever the layout of the shipped
    // file, before the splice below looks for a bracket in it.
    const std::string scene =
        eng::Json::parse(*eng::files::ReadText(Content() / "scenes" / "FasesOficiais - 1A.json")).dump();
    // With the objects last, the final closing bracket of the text is the end of their array. A
    // key holding an array after them would move the splice into that array.
    const size_t end = scene.rfind(']'); // the objects come last: keys are kept in order
    // Turns [A] into [A,entries]. The comma relies on the scene having objects of its own; without
    // new entries the scene is returned as it is, since a trailing comma would make it invalid
    // JSON and hide the fault that a case puts in another file.
    return entries.empty() ? scene : scene.substr(0, end) + "," + entries + scene.substr(end);
}

// The table test plays this scene by the name "broken", so the file name and that argument have to
// change together.
const char* const Broken = "scenes/broken.json";

std::string LevelLoaderWith(const std::string& fields) {
    // The fields are a complete JSON object with its braces. With override the entry changes the
    // Level object that the scene already has, so just the named fields differ from level 1A.
    return Level1AWith(R"({"name": "Level", "override": true, "components": {"LevelLoader": )" + fields + "}}");
}

// Level 1A's scene playing a shipped image with the given objects file.
std::map<std::string, std::string> LevelWithObjects(const std::string& image, const std::string& objects) {
    // Two files result: the scene, which is sound and only points at the objects file, and the
    // objects file itself. That is why the cases built this way expect the objects file in the
    // message and not the scene.
    return {{Broken, LevelLoaderWith(R"({"levelTexture": "levels/)" + image +
                                     R"(", "levelObjects": "levels/broken.objects.json"})")},
            {"levels/broken.objects.json", objects}};
}

// Boards are painted with raw colours, since the level loader chooses what to place by the colour
// of a pixel. These constants stand above the case table because its initialisation already uses
// them.
const eng::Rgba Mud{140, 140, 140, 255};
const eng::Rgba Coin{255, 255, 0, 255};
const eng::Rgba EmptySlot{35, 0, 35, 255}; // a colour of the palette whose slot the level base leaves empty

// A PNG file's bytes: a walled board with one start cell, in the given colour elsewhere.
std::string BoardPng(int side, eng::Rgba inside) {
    // Everything starts as black, which is wall, and only the inside is painted over, so the
    // border stays closed.
    eng::Image image{side, side, std::vector<eng::Rgba>(static_cast<size_t>(side) * side, eng::Rgba{0, 0, 0, 255})};
    // The inside measures side - 2 each way and gives up one cell to the start: side 6 leaves 4 x
    // 4 - 1 = 15 cells, the 15 coins that the case with too many coins expects.
    for (int j = 1; j + 1 < side; ++j)
        for (int i = 1; i + 1 < side; ++i) image.At(i, j) = inside;
    // Set after the fill, which would otherwise paint over it and leave the board without a start.
    image.At(1, 1) = eng::Rgba{0, 255, 0, 255};
    // WritePng writes to a path, so the bytes are taken from a file in a scratch folder.
    sim::ScratchDir scratch;
    EXPECT_TRUE(eng::WritePng(scratch.path() / "board.png", image));
    return *eng::files::ReadText(scratch.path() / "board.png");
}

// The board with a gap in its wall, through which the animal slides off.
std::string OpenBoardPng() {
    const std::string closed = BoardPng(5, Mud);
    eng::Image image = *eng::DecodePng(std::vector<uint8_t>(closed.begin(), closed.end()));
    // The wall cell at the right end of the start's row: swiping R from (1, 1) now runs through
    // (4, 1) and out of the image, which is the message the OpenBoard case expects.
    image.At(4, 1) = Mud;
    sim::ScratchDir scratch;
    EXPECT_TRUE(eng::WritePng(scratch.path() / "open.png", image));
    return *eng::files::ReadText(scratch.path() / "open.png");
}

// The same board with an empty image data chunk before its first one.
std::string WithEmptyDataChunk(std::string png) {
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum, so
    // the first data chunk begins 4 bytes before its type. The inserted chunk has length zero and
    // therefore no data, 12 bytes in all; the size is passed because the string would otherwise
    // end at its first zero byte. The checksum bytes are plain zeros, not a computed value, and
    // the case expects the empty chunk to be reported.
    png.insert(png.find("IDAT") - 4, std::string("\0\0\0\0IDAT\0\0\0\0", 12));
    return png;
}

// Built front to back: wrapping the text once per level copies it each time, which at 20,000 levels
// is gigabytes of copying in every process of the suite.
std::string Nested(int depth) {
    // Nested(2) gives three objects, one inside the other. Each step adds an object and an array,
    // so a depth of 100 nests about 200 values: too deep for the limit of 64 objects but under
    // that of 512 values, and it is the object limit that answers. A depth of 20,000 passes the
    // value limit long before.
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "n"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

// One broken content and what the single message about it must contain. The four expected texts
// are searched for in the message, not compared with the whole of it.
struct BadContent {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::map<std::string, std::string> files;
    // The file the message names, which need not be the one that was broken: the case with the
    // broken sound recipe expects the scene whose object asks for the sound.
    const char* file;
    // The beginning of the object's path is enough. When this is empty the message is not checked
    // for an object, and the same goes for the key.
    const char* object;
    const char* key;
    const char* reason;
};

// GoogleTest finds this by its argument type, so it must stay in the namespace of BadContent. With
// it a failure shows the case's name instead of whole files, some of them hundreds of thousands of
// characters long.
void PrintTo(const BadContent& c, std::ostream* out) { *out << c.name; }

// Filled in before main runs, so the helpers above read the shipped content and write their images
// at program start, even when a filter leaves these tests out.
const BadContent Cases[] = {
    {"UnknownComponent", {{Broken, Level1AWith(R"({"name": "Sign", "components": {"Nonexistent": {}}})")}},
     Broken, "Sign", "Nonexistent", "unknown component type"},
    {"UnknownField",
     {{Broken, Level1AWith(R"({"name": "GameManager", "override": true, "components": {"GameManager": {"actualLevl": 2}}})")}},
     Broken, "GameManager", "GameManager.actualLevl", "unknown field of GameManager"},
    {"FieldOfTheWrongKind",
     {{Broken, Level1AWith(R"({"name": "GameManager", "override": true, "components": {"GameManager": {"actualLevel": "two"}}})")}},
     Broken, "GameManager", "GameManager.actualLevel", "whole number"},
    {"UnknownEnumMember",
     {{Broken, Level1AWith(R"({"name": "GameManager", "override": true, "components": {"GameManager": {"modeGame": "flying"}}})")}},
     Broken, "GameManager", "GameManager.modeGame", "'flying' is not a member"},
    {"UnknownOperation",
     {{Broken, Level1AWith(R"({"name": "Canvas/WinHud/btNext", "override": true, "components": {"Button": {"onClick":
         [{"target": "GameManager", "component": "GameManager", "call": "NextScen"}]}}})")}},
     Broken, "Canvas/WinHud/btNext", "Button.onClick.call", "GameManager has no operation 'NextScen'"},
    {"BindingToAMissingObject",
     {{Broken, Level1AWith(R"({"name": "Canvas/WinHud/btNext", "override": true, "components": {"Button": {"onClick":
         [{"target": "Nowhere", "component": "GameManager", "call": "NextScene"}]}}})")}},
     Broken, "Canvas/WinHud/btNext", "Button.onClick.target", "no object at 'Nowhere'"},
    {"UnknownTemplate", {{Broken, Level1AWith(R"({"name": "Rock", "template": "tiles/rock"})")}},
     Broken, "Rock", "template", "template 'tiles/rock'"},
    {"UnknownTemplateInASlot", {{Broken, LevelLoaderWith(R"({"preto": {"template": "tiles/none"}})")}},
     Broken, "Level", "LevelLoader.preto", "template 'tiles/none'"},
    {"MissingImage", {{Broken, LevelLoaderWith(R"({"levelTexture": "levels/none.png"})")}},
     Broken, "Level", "LevelLoader.levelTexture", "levels/none.png"},
    {"ImageThatIsNoImage", {{Broken, LevelLoaderWith(R"({"levelTexture": "levels/text.png"})")}, {"levels/text.png", "hello"}},
     Broken, "Level", "LevelLoader.levelTexture", "not a PNG image"},
    {"ImageUsingAnEmptySlot",
     {{Broken, LevelLoaderWith(R"({"levelTexture": "levels/blue.png"})")}, {"levels/blue.png", BoardPng(5, EmptySlot)}},
     Broken, "Level", "LevelLoader.roxo1_00", "the level image uses this colour slot but it holds no template"},
    {"ImageLargerThanAnyLevel",
     {{Broken, LevelLoaderWith(R"({"levelTexture": "levels/huge.png"})")}, {"levels/huge.png", BoardPng(300, Mud)}},
     Broken, "Level", "LevelLoader.levelTexture", "300 x 300 pixels; a level is at most 256 x 256"},
    {"ImageWithAnEmptyDataChunk",
     {{Broken, LevelLoaderWith(R"({"levelTexture": "levels/empty.png"})")},
      {"levels/empty.png", WithEmptyDataChunk(BoardPng(5, Mud))}},
     Broken, "Level", "LevelLoader.levelTexture", "an image data chunk is empty"},
    {"OpenBoard", {{Broken, LevelLoaderWith(R"({"levelTexture": "levels/open.png"})")}, {"levels/open.png", OpenBoardPng()}},
     Broken, "Level", "LevelLoader.levelTexture", "swipe R from (1, 1) leaves the level image at (4, 1): the board is not enclosed"},
    {"TemplateCycle",
     {{Broken, Level1AWith(R"({"name": "Rock", "template": "tiles/loop"})")},
      {"templates/tiles/loop.json", R"({"name": "Loop", "children": [{"name": "Again", "template": "tiles/loop"}]})"}},
     Broken, "Rock", "template", "templates include each other: tiles/loop -> tiles/loop"},
    {"BrokenTemplate",
     {{Broken, Level1AWith(R"({"name": "Rock", "template": "tiles/bad"})")},
      {"templates/tiles/bad.json", R"({"name": "Bad", "components": {"Nonexistent": {}}})"}},
     Broken, "Rock", "template", "templates/tiles/bad.json: object 'Bad': key 'Nonexistent': unknown component type"},
    {"ObjectsNestedTooDeep", {{Broken, Level1AWith(Nested(100))}}, Broken, "n/n/n", "children",
     "objects nest deeper than 64 levels"},
    {"ValuesNestedTooDeep", {{Broken, Level1AWith(Nested(20000))}}, Broken, "", "", "values nest deeper than 512 levels"},
    {"BuildListNestedTooDeep", {{Broken, Level1AWith("")}, {"build.json", "{\"scenes\": " + std::string(300000, '[') +
                                                                          std::string(300000, ']') + "}"}},
     "build.json", "", "", "values nest deeper than 512 levels"},
    {"BaseOutsideTheContent", {{Broken, R"({"base": "../levels/catalogue"})"}}, Broken, "", "base",
     "is not a scene of the content folder"},
    {"MissingBase", {{Broken, R"({"base": "base/none"})"}}, Broken, "", "base", "no scene 'base/none'"},
    {"NotJson", {{Broken, "{\"base\": \"base/level\",\n \"objects\": [\n  {\"name\": \"Sign\",}\n]}"}}, Broken, "",
     "", "not valid JSON at line 3, column 19"},
    {"UnknownObjectKey", {{Broken, Level1AWith(R"({"name": "Sign", "colour": "red"})")}}, Broken, "Sign", "colour",
     "unknown key"},
    {"OverrideOfAMissingObject", {{Broken, Level1AWith(R"({"name": "Canvas/Gone", "override": true, "tag": "x"})")}},
     Broken, "Canvas/Gone", "override", "no object at 'Canvas/Gone'"},
    {"LayerOutOfRange", {{Broken, Level1AWith(R"({"name": "Sign", "layer": 40})")}}, Broken, "Sign", "layer",
     "layers are 0..31"},
    {"MissingAnimationController",
     {{Broken, Level1AWith(R"({"name": "Player", "override": true, "components": {"Animator":
         {"controller": "anims/player/None.controller.json"}}})")}},
     Broken, "Player", "Animator.controller", "anims/player/None.controller.json"},
    {"MissingSharedRecord",
     {{Broken, Level1AWith(R"({"name": "GameManager", "override": true, "components": {"GameManager":
         {"soLogoHaybolt": "records/none.json"}}})")}},
     Broken, "GameManager", "GameManager.soLogoHaybolt", "records/none.json"},
    {"BrokenSoundRecipe", {{Broken, Level1AWith("")}, {"sounds/uhou.json", "{\"wave\": "}}, "scenes/base/level.json",
     "Music", "SoundManager.mySoSound", "sounds/uhou.json"},
    {"PortalWithoutAPartner",
     LevelWithObjects("3A.png", R"({"cells": [
        {"cell": [6, 5], "components": {"Portal": {"direction": "right", "broPortal": "@4,5", "trBroPortal": "@4,5/Exit"}}}]})"),
     "levels/broken.objects.json", "@4,5", "Portal.broPortal", "a portal the animal can enter needs a partner"},
    {"StickyBoxWithoutWaypoints",
     LevelWithObjects("4A.png", R"({"cells": [
        {"cell": [4, 1], "object": "StickyBox/Box", "components": {"StickyBoxBehaviour": {"xMinus": true}}}]})"),
     "levels/broken.objects.json", "@4,1/StickyBox", "WaypointRoute.waypoints",
     "a piece that travels a loop needs at least one waypoint"},
    {"HunterWithoutAPath",
     LevelWithObjects("12A.png", R"({"cells": [
        {"cell": [1, 4], "object": "Hunter", "components": {"BoresHunter": {"begPos": [], "speed": 2}}},
        {"cell": [8, 0], "components": {"FatherBoresHunter": {"boresHunter": ["@1,4/Hunter"], "timeActiveBoris": 1}}}]})"),
     "levels/broken.objects.json", "@1,4/Hunter", "BoresHunter.begPos", "a hunter needs at least one point of its path"},
    {"ObjectsOfACellTheBoardDoesNotHold",
     LevelWithObjects("4A.png", R"({"cells": [
        {"cell": [4, 1], "object": "StickyBox", "components": {"WaypointRoute": {"waypoints": ["@4,4"]}}},
        {"cell": [1, 1], "object": "StickyBox", "components": {"WaypointRoute": {"waypoints": ["@4,4"]}}}]})"),
     "levels/broken.objects.json", "@1,1/StickyBox", "object", "the board holds no such object"},
    {"MoreCoinsThanTheSubLevelRemembers",
     {{Broken, LevelLoaderWith(R"({"levelTexture": "levels/coins.png"})")}, {"levels/coins.png", BoardPng(6, Coin)}},
     Broken, "Level", "LevelLoader.levelTexture", "the level holds 15 coins; sub-level 1 remembers at most 8"},
    {"BuildListNamingAMissingScene", {{Broken, Level1AWith("")}, {"build.json", R"({"scenes": ["broken", "Gone"]})"}},
     "build.json", "", "scenes", "unknown scene \"Gone\""},
};

class BadContentTable : public ::testing::TestWithParam<BadContent> {};

TEST_P(BadContentTable, IsAnsweredByOneMessageNamingTheFileTheObjectAndTheKey) {
    const BadContent& c = GetParam();
    const ContentWith content(c.files);
    // The quotes keep a path with spaces, and the four swipes, together as one argument each. The
    // script is a valid one, so the content is the only thing to complain about.
    const ProgramRun run = Simulate("--content '" + content.path().string() + "' --scene broken --swipes 'D R U L'");
    // The exact status, not just any but zero, so that a run which ends badly for another reason
    // does not pass.
    EXPECT_EQ(run.status, 3) << run.out;
    // With false as the last argument, output that is not JSON gives a discarded value instead of
    // an exception, and the next check fails with the output printed.
    const eng::Json report = eng::Json::parse(run.out, nullptr, false);
    // The kind is tested first because looking up a key in a value that is not an object throws.
    ASSERT_TRUE(report.is_object() && report["error"].is_string()) << run.out;
    const std::string message = report["error"];
    EXPECT_THAT(message, HasSubstr(c.file));
    if (*c.object) {
        // There is no closing quote, so the text may be the start of a longer path: 'n/n/n matches
        // an object nested far deeper. The key below is closed with its quote and must match to
        // the end.
        EXPECT_THAT(message, HasSubstr(std::string("object '") + c.object));
    }
    if (*c.key) {
        EXPECT_THAT(message, HasSubstr(std::string("key '") + c.key + "'"));
    }
    EXPECT_THAT(message, HasSubstr(c.reason));
    // Messages taken over from a parser or from a nested template must not bring line breaks with
    // them.
    EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    // The content has to be refused before the first frame, not once the level is already running.
    EXPECT_EQ(report["frames"], 0) << "nothing was played";
}

INSTANTIATE_TEST_SUITE_P(Content, BadContentTable, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BadContent, TheLevelCheckNamesTheSameProblemForEveryCataloguedLevel) {
    // A single shared record is broken, naming a sound that does not exist, so the same fault
    // reaches every level without touching any scene.
    const ContentWith content(std::map<std::string, std::string>{
        {"records/SOSoundManager.json", R"({"music": "sounds/none.json"})"}});
    levels::CheckOptions options;
    // The replay must be given the same folder as the check below; with the shipped content the
    // simulator would find nothing wrong.
    options.simulatorReplay = sim::SimulatorReplayFor(content.path());
    const levels::CheckReport report = levels::CheckContent(content.path(), options);
    EXPECT_FALSE(report.Ok());
    // Without this, and the same check on the problems of each level, the loops would pass by
    // having nothing to look at.
    ASSERT_FALSE(report.levels.empty());
    // A level with a hard-mode script fails once for each of its replays.
    for (const levels::LevelVerdict& level : report.levels) {
        ASSERT_FALSE(level.problems.empty()) << report.Text();
        // Each problem is looked at, not just the first, so a second fault of another kind would
        // also fail the test.
        for (const std::string& problem : level.problems) {
            EXPECT_THAT(problem, HasSubstr("object 'Music': key 'SoundManager.mySoSound'")) << level.name;
            EXPECT_THAT(problem, HasSubstr("sounds/none.json")) << level.name;
        }
    }
}

} // namespace
} // namespace test
