// The game from its first scene: the menu, and the level its play button starts.
#include "SimTest.h"

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"
#include "engine/io/Files.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Scrollbar.h"
#include "game/board/PlayerControl.h"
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

TEST(MenuFlow, TheMenuWaitsForThePlayer) {
    sim::ScratchDir data;
    const sim::SimResult r = Play("Menu", "wait:5", data.path());
    EXPECT_EQ(r.next, std::nullopt);
}

TEST(MenuFlow, PlayStartsTheSavedLevel) {
    const struct {
        int saved;
        int level;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {MenuLevels(), MenuLevels()}, {MenuLevels() + 5, MenuLevels()}};
    for (const auto& c : cases) {
        sim::ScratchDir data;
        SaveLevel(data.path(), c.saved);
        const sim::SimResult r = Play("Menu", PlayThenWait, data.path());
        EXPECT_EQ(r.next, "FasesOficiais - " + std::to_string(c.level) + "A") << "saved " << c.saved;
    }
}

TEST(MenuFlow, AFirstStartPlaysTheIntro) {
    sim::ScratchDir data;
    EXPECT_EQ(Play("Menu", PlayThenWait, data.path()).next, "FaseIntro");
}

// The menu offers every level that has a first sub-level in the game, and none past them.
TEST(MenuFlow, TheMenuKnowsHowManyLevelsThereAre) {
    const eng::Json build = eng::ReadJsonFile(Content() / "build.json");
    int levels = 0;
    while (std::find(build.at("scenes").begin(), build.at("scenes").end(),
                     "FasesOficiais - " + std::to_string(levels + 1) + "A") != build.at("scenes").end())
        ++levels;
    EXPECT_EQ(MenuLevels(), levels);
}

void SwipeCarousel(const std::string& path, float position) {
    eng::GameObject* bar = eng::Engine::Get().Find(path);
    ASSERT_TRUE(bar) << path;
    bar->GetComponent<eng::Scrollbar>()->SetValue(position);
}

// The player opens the skins, swipes the characters to the chicken and its styles to the zombie,
// chooses it and plays. The menu's animal wears the choice at once; the level start dresses the
// animal in the saved skin again, which choosing in the menu leaves as it was.
TEST(MenuFlow, TheSkinChosenInTheMenuDressesTheMenusAnimalUntilTheLevelStarts) {
    sim::ScratchDir data;
    SaveLevel(data.path(), 1);
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "Menu";
    std::string error;
    const auto script = sim::ParseScript(
        "tap:Canvas/Main/btSkins wait:1 wait:1 tap:Canvas/SkinMenu/btChoose wait:0.1 " + std::string(PlayThenWait),
        &error);
    ASSERT_TRUE(script) << error;
    options.script = *script;
    std::string shownInTheMenu;
    options.afterStep = [&shownInTheMenu](size_t step) {
        if (step == 0) SwipeCarousel("Canvas/SkinMenu/Characters/bar", 0.58f);
        if (step == 1) SwipeCarousel("Canvas/SkinMenu/StylesRizare/bar", 0.6f);
        if (step == 4) shownInTheMenu = MeshOf(eng::Engine::Get().Find("Showcase")->GetComponent<eng::MeshFilter>());
    };
    const auto r = sim::RunLevel(options, &error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(shownInTheMenu, "models/chicken-zumbi.json");
    EXPECT_EQ(r->next, "FasesOficiais - 1A");
    const eng::Json saved = eng::Json::parse(eng::files::ReadText(data.path() / "mudslide.json").value_or("{}"));
    EXPECT_EQ(saved.value("actualSkin", 0), 0);
    EXPECT_EQ(WornInTheLevel(data.path()), "models/pig.json");
}

} // namespace
} // namespace test
