// The level HUD's controls played headless through the simulator's scripts, on the shipped levels.
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "tools/sim/LevelSim.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

fs::path Content() { return fs::path(MUD_SOURCE_DIR) / "content"; }

std::string Solution(const std::string& level) {
    return eng::files::ReadText(Content() / "levels" / (level + ".solution")).value_or("");
}

sim::SimResult Play(const std::string& scene, const std::string& script, const fs::path& dataDir) {
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = dataDir;
    options.scene = scene;
    std::string error;
    auto parsed = sim::ParseScript(script, &error);
    EXPECT_TRUE(parsed) << error;
    options.script = parsed.value_or(std::vector<sim::Step>{});
    auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    return result.value_or(sim::SimResult{});
}

// Only the third sub-level's win saves by itself; the loading screen saves on every way out.
TEST(HudFlow, MovingOnFromTheWinScreenSavesTheCoinsOfTheSubLevel) {
    sim::ScratchDir data;
    const sim::SimResult r = Play("FasesOficiais - 1A", Solution("1A") + " tap:Canvas/WinHud/btNext", data.path());
    ASSERT_TRUE(r.won);
    ASSERT_EQ(r.next, "FasesOficiais - 1B");
    const auto text = eng::files::ReadText(data.path() / "mudslide.json");
    ASSERT_TRUE(text) << "the game-data file was written";
    EXPECT_EQ(eng::Json::parse(*text).at("actualCoins"), r.coins);
    EXPECT_GT(r.coins, 0);
}

TEST(HudFlow, APausedLevelIgnoresSwipesUntilItIsResumed) {
    const struct {
        const char* script;
        float x, z;
    } cases[] = {
        {"tap:Canvas/HUD/btPause D", 1, 7},
        {"tap:Canvas/HUD/btPause D tap:Canvas/PausePanel/Panel/btResume", 1, 7},
        {"tap:Canvas/HUD/btPause D tap:Canvas/PausePanel/Panel/btResume D", 1, 1},
    };
    for (const auto& c : cases) {
        sim::ScratchDir data;
        const sim::SimResult r = Play("FasesOficiais - 1A", c.script, data.path());
        EXPECT_EQ(r.playerX, c.x) << c.script;
        EXPECT_EQ(r.playerZ, c.z) << c.script;
    }
}

TEST(HudFlow, TheRestartOfThePausePanelReloadsTheSubLevel) {
    sim::ScratchDir data;
    const sim::SimResult r =
        Play("FasesOficiais - 1B", "tap:Canvas/HUD/btPause tap:Canvas/PausePanel/Panel/btRestart wait:1", data.path());
    EXPECT_EQ(r.next, "FasesOficiais - 1B");
}

} // namespace
} // namespace test
