// Leaving the window (it loses the focus or is minimised) pauses a level in play and saves; the
// pause key (a controller's start button) pauses it the same way.
#include "SimTest.h"

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Engine.h"
#include "engine/io/DataDir.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "game/board/GameManager.h"
#include "game/data/JsonLoad.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

// Gives -1 when the file or the entry is missing, so that an absent save cannot pass for a saved
// count.
int SavedCoins(const std::filesystem::path& dataDir) {
    const auto text = eng::files::ReadText(dataDir / "mudslide.json");
    return text ? eng::Json::parse(*text).value("actualCoins", -1) : -1;
}

TEST(FocusLoss, ALevelInPlayPausesWithItsPausePanelAndSaves) {
    sim::ScratchDir data;
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesOficiais - 1A";
    options.script = *sim::ParseScript("wait:0.1 D wait:0.1");
    // Step 0 is the first wait, so the pause falls before the swipe down, which is then played on
    // a paused level.
    options.afterStep = [&](size_t step) {
        if (step != 0) return;
        // Changed in memory only: 123 can reach the file only if the pause itself writes it. The
        // file is read straight after the call, with no frame run in between, so a save put off to
        // a later frame would fail here.
        data::JsonLoad::instance->valores.actualCoins = 123;
        eng::Engine::Get().ApplicationPause(true);
        EXPECT_EQ(SavedCoins(data.path()), 123) << "saved as the window went away";
        EXPECT_TRUE(board::GameManager::instance->pauseGame);
        EXPECT_NE(eng::Engine::Get().Find("Canvas/PausePanel"), nullptr) << "the pause panel is shown";
        eng::Engine::Get().ApplicationPause(false);
        EXPECT_TRUE(board::GameManager::instance->pauseGame) << "coming back leaves the level paused";
    };
    std::string error;
    const std::optional<sim::SimResult> r = sim::RunLevel(options, &error);
    ASSERT_TRUE(r) << error;
    // (1, 7) is the cell the animal starts on.
    EXPECT_EQ(r->playerX, 1) << "the swipe while paused did not move the animal";
    EXPECT_EQ(r->playerZ, 7);
}

TEST(FocusLoss, AnEndedLevelIsNotPaused) {
    sim::ScratchDir data;
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesOficiais - 1A";
    options.script = *sim::ParseScript(Solution("1A"));
    // The expectations sit in a callback and would be skipped silently if the last step were never
    // reached; this flag makes that a failure.
    bool checked = false;
    options.afterStep = [&](size_t step) {
        // Steps count from zero, so this lets only the last one through, when the golden script
        // has made its final move. The script's length is read from the captured options, which
        // must live until RunLevel returns.
        if (step + 1 != options.script.size()) return;
        eng::Engine::Get().ApplicationPause(true);
        EXPECT_FALSE(board::GameManager::instance->pauseGame) << "the win screen stays as it is";
        EXPECT_EQ(eng::Engine::Get().Find("Canvas/PausePanel"), nullptr);
        checked = true;
    };
    std::string error;
    const std::optional<sim::SimResult> r = sim::RunLevel(options, &error);
    ASSERT_TRUE(r) << error;
    EXPECT_TRUE(r->won);
    EXPECT_TRUE(checked);
}

TEST(FocusLoss, ThePauseKeyPausesALevelInPlayWithItsPanel) {
    sim::ScratchDir data;
    // Set before the runner is built and cleared after the inner block has destroyed it, so the
    // engine spends its whole life on the scratch folder.
    eng::DataDir::SetOverride(data.path());
    {
        eng::HeadlessRunner runner(Content());
        ASSERT_EQ(runner.LoadScene("FasesOficiais - 1A"), std::nullopt);
        // Lets the level get into play first, as the pause is meant for a level in play.
        runner.RunFrames(10);
        runner.QueueKey(eng::Key::Pause);
        // One frame is all the queued key gets: the pause and its panel must both be there by the
        // end of it.
        runner.RunFrame();
        EXPECT_TRUE(board::GameManager::instance->pauseGame);
        EXPECT_NE(runner.engine().Find("Canvas/PausePanel"), nullptr);
    }
    eng::DataDir::SetOverride(std::nullopt);
}

} // namespace
} // namespace test
