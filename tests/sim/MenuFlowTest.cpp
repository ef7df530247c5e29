// The game from its first scene: the menu, and the level its play button starts.
#include "SimTest.h"

#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Files.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

constexpr const char* PlayThenWait = "tap:Canvas/Main/btPlay wait:2.5";

void SaveLevel(const std::filesystem::path& dataDir, int level) {
    ASSERT_TRUE(eng::files::WriteAtomic(dataDir / "mudslide.json", eng::Json{{"actualLevel", level}}.dump()));
    ASSERT_TRUE(eng::files::WriteAtomic(dataDir / "mudslide.data", eng::Json{{"firstBeginGame", false}}.dump()));
}

int MenuLevels() {
    const eng::Json menu = eng::ReadJsonFile(Content() / "scenes" / "Menu.json");
    for (const eng::Json& object : menu.at("objects"))
        if (object.at("name") == "SceneMenu") return object.at("components").at("SceneMenuScenes").at("fasesImplement");
    ADD_FAILURE() << "the menu has no SceneMenu";
    return 0;
}

TEST(MenuFlow, TheGameStartsInTheMenu) {
    sim::ScratchDir data;
    const sim::SimResult r = Play("", "wait:1", data.path());
    EXPECT_EQ(r.scene, "Menu");
    EXPECT_EQ(r.next, std::nullopt) << "the menu waits for the player";
}

TEST(MenuFlow, PlayStartsTheSavedLevel) {
    const struct {
        int saved;
        int level;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {MenuLevels(), MenuLevels()}, {MenuLevels() + 5, MenuLevels()}};
    for (const auto& c : cases) {
        sim::ScratchDir data;
        SaveLevel(data.path(), c.saved);
        const sim::SimResult r = Play("", PlayThenWait, data.path());
        EXPECT_EQ(r.next, "FasesOficiais - " + std::to_string(c.level) + "A") << "saved " << c.saved;
    }
}

TEST(MenuFlow, AFirstStartPlaysTheFirstLevel) {
    sim::ScratchDir data;
    EXPECT_EQ(Play("", PlayThenWait, data.path()).next, "FasesOficiais - 1A");
}

// The menu offers every level that has a first sub-level in the game, and none past them.
TEST(MenuFlow, TheMenuKnowsHowManyLevelsThereAre) {
    const eng::Json build = eng::ReadJsonFile(Content() / "build.json");
    int levels = 0;
    while (std::find(build.at("scenes").begin(), build.at("scenes").end(),
                     "FasesOficiais - " + std::to_string(levels + 1) + "A") != build.at("scenes").end())
        ++levels;
    EXPECT_EQ(MenuLevels(), levels);
    EXPECT_EQ(build.at("scenes").front(), "Menu") << "the game starts in the menu";
}

} // namespace
} // namespace test
