// The level HUD's controls played headless through the simulator's scripts, on the shipped levels.
#include "SimTest.h"

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "tools/sim/LevelSim.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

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
