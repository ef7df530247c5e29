// The include rules hold on the real tree, and the checker catches each kind of break on a small
// tree made for it (a checker that never complains would pass the real tree too).
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "IncludeRules.h"
#include "TreePaths.h"

namespace layering {
namespace {
namespace fs = std::filesystem;

// Joins the complaints into one string, so a failure prints all of them at once.
TEST(Layering, TheTreeKeepsItsIncludeRules) {
    const std::vector<SourceFile> files = ReadTree(test::SourceDir());
    // ReadTree skips missing folders silently, and an empty list of files breaks no rule, so a
    // wrong path would pass without this check.
    ASSERT_GT(files.size(), 100u) << "the source tree was not found at " << test::SourceDir();
    std::string report;
    for (const std::string& line : BrokenRules(files)) report += line + "\n";
    EXPECT_EQ(report, "");
}

// One parameter of the suite below: a tree to write to disk and the text its complaint must
// contain.
struct BrokenTree {
    // Becomes part of both the test's name and its temporary folder, so it has to be unique and
    // made of letters, digits or underscores.
    const char* name;
    std::map<std::string, std::string> files; // path -> contents
    const char* expected;                     // a part of the one complaint
};

class LayeringBreak : public testing::TestWithParam<BrokenTree> {};

TEST_P(LayeringBreak, IsReportedWithTheFileAndTheInclude) {
    const fs::path root = fs::path(testing::TempDir()) / ("layering-" + std::string(GetParam().name));
    // The folder is left behind after the test, and files from an earlier run would be read along
    // with this one's.
    fs::remove_all(root);
    for (const auto& [path, contents] : GetParam().files) {
        fs::create_directories((root / path).parent_path());
        // The temporary stream closes at the end of the statement, so the contents are written out
        // before ReadTree opens the file.
        std::ofstream(root / path) << contents;
    }
    const std::vector<std::string> broken = BrokenRules(ReadTree(root));
    // Exactly one complaint: the tree must break its rule and set off no other. The assertion also
    // guards broken[0] below.
    ASSERT_EQ(broken.size(), 1u) << (broken.empty() ? "nothing reported" : broken[0]);
    EXPECT_NE(broken[0].find(GetParam().expected), std::string::npos) << broken[0];
}

// Contents for headers that only need to exist. BrokenRules ignores a quoted include whose file is
// not in the tree, so a missing header would hide the break.
const std::string Header = "#pragma once\n";

// The window library cases need no header file, since angled includes are judged by name alone. In
// the last case io's A.cpp includes device/B.h and device's B.cpp includes io/C.h, so the folders
// form a cycle though no files do; the chain starts at device because the graph is walked in
// sorted order.
INSTANTIATE_TEST_SUITE_P(
    Rules, LayeringBreak,
    testing::Values(
        BrokenTree{"EngineIncludesGame",
                   {{"src/engine/core/A.cpp", "#include \"game/board/B.h\"\n"}, {"src/game/board/B.h", Header}},
                   "src/engine/core/A.cpp includes \"game/board/B.h\": the engine"},
        BrokenTree{"EngineIncludesBackend",
                   {{"src/engine/ui/A.cpp", "#include \"engine/backend/sdl/W.h\"\n"},
                    {"src/engine/backend/sdl/W.h", Header}},
                   "the engine includes neither"},
        BrokenTree{"BackendIncludesBackend",
                   {{"src/engine/backend/sdl/A.cpp", "#include \"engine/backend/headless/R.h\"\n"},
                    {"src/engine/backend/headless/R.h", Header}},
                   "a backend includes only the engine"},
        BrokenTree{"GameIncludesTools",
                   {{"src/game/board/A.cpp", "#include \"tools/sim/S.h\"\n"}, {"src/tools/sim/S.h", Header}},
                   "the game includes neither backends nor tools"},
        BrokenTree{"GameIncludesTheWindowLibrary",
                   {{"src/game/ui/A.cpp", "#include <SDL2/SDL.h>\n"}},
                   "src/game/ui/A.cpp includes <SDL2/SDL.h>"},
        BrokenTree{"OtherBackendIncludesTheWindowLibrary",
                   {{"src/engine/backend/headless/A.cpp", "#include <epoxy/gl.h>\n"}},
                   "only the window backend touches the window"},
        BrokenTree{"GameFolderOutsideTheLayers",
                   {{"src/game/ui/A.cpp", "#include \"game/minigames/B.h\"\n"}, {"src/game/minigames/B.h", Header}},
                   "game/minigames is not among the game's layers"},
        BrokenTree{"GameFolderIncludesOneAbove",
                   {{"src/game/ui/A.cpp", "#include \"game/board/B.h\"\n"}, {"src/game/board/B.h", Header}},
                   "game/ui is below game/board"},
        BrokenTree{"FilesIncludeEachOther",
                   {{"src/game/board/A.h", "#include \"game/board/B.h\"\n"},
                    {"src/game/board/B.h", "#include \"game/board/A.h\"\n"}},
                   "include cycle: src/game/board/A.h -> src/game/board/B.h -> src/game/board/A.h"},
        BrokenTree{"EngineFoldersIncludeEachOther",
                   {{"src/engine/io/A.cpp", "#include \"engine/device/B.h\"\n"},
                    {"src/engine/device/B.cpp", "#include \"engine/io/C.h\"\n"},
                    {"src/engine/device/B.h", Header},
                    {"src/engine/io/C.h", Header}},
                   "engine folders include each other: engine/device -> engine/io -> engine/device"}),
    [](const testing::TestParamInfo<BrokenTree>& info) { return std::string(info.param.name); });

// The opposite check, that allowed includes raise no complaint: board (layer 5) takes from ui (4)
// and from the engine, a tool from a backend and from the game, and a backend from the engine.
TEST(Layering, LowerFoldersAndTheToolsMayIncludeWhatTheyNeed) {
    const fs::path root = fs::path(testing::TempDir()) / "layering-allowed";
    fs::remove_all(root);
    const std::map<std::string, std::string> files = {
        {"src/game/board/A.cpp", "#include \"game/ui/B.h\"\n#include \"engine/core/E.h\"\n#include <vector>\n"},
        {"src/game/ui/B.h", Header},
        {"src/engine/core/E.h", Header},
        {"src/tools/sim/S.cpp", "#include \"engine/backend/headless/R.h\"\n#include \"game/board/A.h\"\n"},
        {"src/engine/backend/headless/R.h", "#include \"engine/core/E.h\"\n"},
        {"src/game/board/A.h", Header},
        {"app/main.cpp", "#include \"tools/sim/S.h\"\n"}};
    for (const auto& [path, contents] : files) {
        fs::create_directories((root / path).parent_path());
        std::ofstream(root / path) << contents;
    }
    // Compares the whole list, so a failure prints the complaints.
    EXPECT_EQ(BrokenRules(ReadTree(root)), std::vector<std::string>{});
}

} // namespace
} // namespace layering
