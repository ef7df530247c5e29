// The journey around play, with scene changes happening: from the first scene through the menu to
// the intro, its comic and its tutorial; from the last level's win through the finale back to the
// menu.
#include "SimTest.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/SceneLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Preferences.h"
#include "game/audio/SoundManager.h"
#include "game/data/PreferenceKeys.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

constexpr const char* StoryPrefix = "FasesOficiais - ";

struct Journey {
    std::vector<std::string> scenes; // the scene after each step
    std::string hint;                // the tutorial's state after the last step, "" when hidden
    bool finaleMusic = false;        // the finale's music was heard in the finale
    sim::SimResult end;
};

Journey Travel(const std::string& script, const std::string& scene, const std::filesystem::path& dataDir) {
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = dataDir;
    options.scene = scene;
    options.followScenes = true;
    std::string error;
    const auto steps = sim::ParseScript(script, &error);
    EXPECT_TRUE(steps) << error;
    options.script = steps.value_or(std::vector<sim::Step>{});
    Journey journey;
    options.afterStep = [&journey, last = options.script.size() - 1](size_t step) {
        eng::Engine& engine = eng::Engine::Get();
        journey.scenes.push_back(engine.scenes().activeSceneName());
        const audio::SoundManager* sound = audio::SoundManager::instance.Get();
        if (journey.scenes.back() == "Final Scene" && sound && sound->asMusicFinal && sound->asMusicFinal->isPlaying())
            journey.finaleMusic = true;
        if (step != last) return;
        if (eng::GameObject* tutorial = engine.Find("Canvas/Tutorial"))
            journey.hint = tutorial->GetComponent<eng::Animator>()->CurrentState();
    };
    const auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    journey.end = result.value_or(sim::SimResult{});
    EXPECT_TRUE(journey.end.errors.empty()) << journey.end.errors.front();
    return journey;
}

std::string Times(int count, const std::string& step) {
    std::string out;
    for (int i = 0; i < count; ++i) out += step + " ";
    return out;
}

// A new player waits out the logo, presses play, reads or skips the comic and takes the first
// swipe, which brings the tutorial's second hint.
TEST(Journey, FromTheFirstSceneANewPlayerReachesTheIntroItsComicAndItsTutorial) {
    const struct {
        const char* how;
        std::string comic;
    } cases[] = {{"read", Times(8, "tap:Canvas/Comic/btNext")}, {"skipped", "tap:Canvas/Comic/btSkip"}};
    for (const auto& c : cases) {
        sim::ScratchDir data;
        const Journey journey =
            Travel("wait:3 tap:Canvas/Main/btPlay wait:3 " + c.comic + " wait:1 U", "", data.path());
        ASSERT_GE(journey.scenes.size(), 4u) << c.how;
        EXPECT_EQ(journey.scenes[0], "Menu") << "the logo moves on: " << c.how;
        EXPECT_EQ(journey.scenes[2], "FaseIntro") << c.how;
        EXPECT_EQ(journey.hint, "TutorialEmpty") << "the tutorial took the first swipe: " << c.how;
        EXPECT_EQ(journey.end.scene, "FaseIntro") << c.how;
        EXPECT_EQ(journey.end.painted, 4) << "the comic let the level play: " << c.how;
    }
}

TEST(Journey, TheGameStartsWithTheLogo) {
    const eng::Json build = eng::ReadJsonFile(Content() / "build.json");
    EXPECT_EQ(build.at("scenes").front(), "Logo");
    sim::ScratchDir data;
    EXPECT_EQ(Play("", "wait:1", data.path()).scene, "Logo");
}

// The level manager's settings in the scene's file, null when it sets none.
eng::Json StoryManager(const std::string& scene) {
    const eng::Json file = eng::ReadJsonFile(Content() / "scenes" / (scene + ".json"));
    for (const eng::Json& object : file.at("objects"))
        if (object.value("name", "") == "GameManager") return object.at("components").at("GameManager");
    return nullptr;
}

bool InBuild(const eng::Json& build, const std::string& scene) {
    const eng::Json& scenes = build.at("scenes");
    return std::find(scenes.begin(), scenes.end(), scene) != scenes.end();
}

// The story's scenes in play order: levels 1, 2, 3... as long as the build list holds them.
std::vector<std::string> StoryScenes() {
    const eng::Json build = eng::ReadJsonFile(Content() / "build.json");
    std::vector<std::string> story;
    for (int level = 1; InBuild(build, StoryPrefix + std::to_string(level) + "A"); ++level)
        for (const char* subLevel : {"A", "B", "C"}) story.push_back(StoryPrefix + std::to_string(level) + subLevel);
    return story;
}

// The story's last scene ends the game: it alone is marked so, and its win leads to the finale;
// a level added after it takes the marks over.
TEST(Journey, OnlyTheLastStoryLevelEndsTheGame) {
    const std::vector<std::string> story = StoryScenes();
    ASSERT_FALSE(story.empty());
    const eng::Json build = eng::ReadJsonFile(Content() / "build.json");
    for (const eng::Json& name : build.at("scenes")) {
        const std::string scene = name;
        if (!scene.starts_with(StoryPrefix)) continue;
        const eng::Json manager = StoryManager(scene);
        ASSERT_TRUE(manager.is_object()) << scene;
        const bool last = scene == story.back();
        EXPECT_EQ(manager.value("lastLevel", false), last) << scene;
        EXPECT_EQ(manager.value("lastLevelGame", false), last) << scene;
    }
}

std::string LevelOfScene(const std::string& scene) { return scene.substr(std::string(StoryPrefix).size()); }

// Winning the last level plays the finale with its music; its return opens every story level on
// the level screen and lands in the menu.
TEST(Journey, TheLastLevelsWinLeadsThroughTheFinaleBackToTheMenuWithTheLevelsOpened) {
    const std::vector<std::string> story = StoryScenes();
    ASSERT_FALSE(story.empty());
    const std::string last = story.back();
    sim::ScratchDir data;
    const std::string script =
        Solution(LevelOfScene(last)) + " wait:2 wait:3 tap:Canvas/btSkip tap:Canvas/PanelEnd/Panel/btMenu wait:2";
    const Journey journey = Travel(script, last, data.path());
    ASSERT_GE(journey.scenes.size(), 5u);
    const size_t finale = journey.scenes.size() - 4;
    EXPECT_EQ(journey.scenes[finale], "Final Scene");
    EXPECT_TRUE(journey.finaleMusic) << "the level's surviving sound plays the finale's music";
    EXPECT_EQ(journey.end.scene, "MenuLoadScene");
    const int levels = static_cast<int>(story.size() / 3);
    EXPECT_EQ(eng::Preferences(data.path() / eng::Preferences::FileName).GetInt(data::PreferenceKeys::Levels),
              levels + 1);
}

} // namespace
} // namespace test
