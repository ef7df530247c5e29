// The menu at its start: the level play leads to, the logo flag, the music held for the level,
// and the hand-over to the level.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/io/Files.h"
#include "game/audio/SoundManager.h"
#include "game/board/SOLogoHaybolt.h"
#include "game/data/JsonLoad.h"
#include "game/presentation/SceneMenuScenes.h"
#include "game/ui/MenuScene.h"

namespace test {
namespace {

// Follows the instance without a check, so it may be called only while a MenuScene is alive in the
// test.
presentation::SceneMenuScenes& Menu() { return *presentation::SceneMenuScenes::instance.Get(); }

// The saved and developer settings of one start and the scene that play should lead to. firstStart
// comes last with a default, so only the cases about the intro need to give it.
struct ChoiceCase {
    const char* name;
    int savedLevel;
    int fasesImplement;
    bool devMode;
    int devLevel;
    const char* scene;
    bool firstStart = false;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) { *out << c.name; }

class PlayChoice : public ::testing::TestWithParam<ChoiceCase> {};

// The shipped scene with its settings as the case gives them, started again on them.
TEST_P(PlayChoice, PlayLeadsToTheIntroOrTheFirstSubLevelOfTheChosenLevel) {
    const ChoiceCase& c = GetParam();
    MenuScene menu({.saved = {{"actualLevel", c.savedLevel}}});
    presentation::SceneMenuScenes& chooser = Menu();
    chooser.fasesImplement = c.fasesImplement;
    chooser.activeDevModeLevels = c.devMode;
    chooser.beginLevelDevMod = static_cast<uint8_t>(c.devLevel);
    // The menu has already started once inside MenuScene and may have changed the value, turning a
    // saved 0 into 1. It is put back so that the second Start meets the case's own number.
    data::JsonLoad::instance->valores.actualLevel = c.savedLevel;
    // The flag is the reverse of firstStart: firstOpenApk is false when the game has not been
    // opened before.
    data::JsonLoad::instance->firstOpenApk = !c.firstStart;
    chooser.Start();
    EXPECT_EQ(chooser.NameScene(), c.scene);
}

// A saved 12 is held to the 9 of fasesImplement and gives 9A. Developer mode comes before both the
// first start and the saved level, and its own 0 is read as 1.
INSTANTIATE_TEST_SUITE_P(
    Menu, PlayChoice,
    ::testing::Values(ChoiceCase{"AFirstStartPlaysTheIntro", 1, 9, false, 0, "FaseIntro", true},
                      ChoiceCase{"DeveloperModeSkipsTheIntro", 1, 9, true, 3, "FasesOficiais - 3A", true},
                      ChoiceCase{"SavedZeroIsLevelOne", 0, 9, false, 0, "FasesOficiais - 1A"},
                      ChoiceCase{"SavedLevel", 2, 9, false, 0, "FasesOficiais - 2A"},
                      ChoiceCase{"NeverAboveTheLevelsThatExist", 12, 9, false, 0, "FasesOficiais - 9A"},
                      ChoiceCase{"DeveloperLevelZeroIsOne", 5, 9, true, 0, "FasesOficiais - 1A"},
                      ChoiceCase{"DeveloperLevelWhateverWasSaved", 1, 9, true, 7, "FasesOficiais - 7A"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuStart, ASavedZeroBecomesOneInMemoryOnlyAndTheLogoFlagIsRaised) {
    MenuScene menu({.saved = {{"actualLevel", 0}}});
    EXPECT_EQ(data::JsonLoad::instance->valores.actualLevel, 1);
    EXPECT_TRUE(Menu().soLogo->activeLogo);
    menu.RunSeconds(0.5f);
    const auto saved = eng::files::ReadText(data::JsonLoad::instance->DataFile());
    ASSERT_TRUE(saved);
    // The fallback of -1 keeps a missing field apart from a stored 0, which must still be in the
    // file although memory already holds 1.
    EXPECT_EQ(eng::Json::parse(*saved).value("actualLevel", -1), 0) << "the menu writes no game data";
}

TEST(MenuStart, TheLevelMusicStartsPausedInTheMenu) {
    MenuScene menu;
    menu.RunSeconds(0.2f);
    const eng::AudioSource* music = audio::SoundManager::instance->asMusic.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(audio::SoundManager::instance->pauseMusic) << "the first level's lowering resumes it";
    // Calls the lowering directly in place of entering a level, to show that it is what sets the
    // paused music going.
    audio::SoundManager::instance->DownVolMusic(false);
    EXPECT_TRUE(music->isPlaying());
}

TEST(MenuStart, PlayLoadsTheChosenLevelTwoSecondsAfterItsPress) {
    MenuScene menu({.saved = {{"actualLevel", 2}}});
    ASSERT_TRUE(menu.Tap("Canvas/Main/btPlay"));
    EXPECT_TRUE(menu.Shown("Canvas/LoadScreen"));
    // Tap has already run one frame, so this reaches 115 frames, about 1.92 s after the press; the
    // 0.2 s below brings it to about 2.12 s.
    menu.RunSeconds(1.9f);
    EXPECT_EQ(menu.PendingLoad(), std::nullopt);
    menu.RunSeconds(0.2f);
    EXPECT_EQ(menu.PendingLoad(), "FasesOficiais - 2A");
}

} // namespace
} // namespace test
