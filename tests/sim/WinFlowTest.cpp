// Wins in the shipped levels played through the simulator with the win screen's controls: what the
// game-data file holds once the loading screen has saved on the way to the next sub-level.
#include "SimTest.h"

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "tools/sim/LevelSim.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
    sim::SimResult result;
    eng::Json saved; // the game-data file as the run left it
};

// Plays the level's golden script, waits out the win screen's tap guard, then the given taps.
Outcome Win(const std::string& level, const std::string& taps) {
    sim::ScratchDir data;
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesOficiais - " + level;
    const std::string golden = Solution(level);
    std::string error;
    options.script = sim::ParseScript(golden + " wait:2.5 " + taps + " wait:1", &error).value_or(std::vector<sim::Step>{});
    EXPECT_FALSE(options.script.empty()) << error;
    Outcome outcome;
    auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result) << error;
    EXPECT_FALSE(result && result->loadError) << result->loadError.value_or("");
    outcome.result = result.value_or(sim::SimResult{});
    const auto text = eng::files::ReadText(data.path() / "mudslide.json");
    EXPECT_TRUE(text) << "the game-data file was written";
    outcome.saved = eng::Json::parse(text.value_or("{}"));
    return outcome;
}

TEST(WinFlow, WinningTheThirdSubLevelSavesTheRaisedLevelAndItsDiamondOnTheWayOn) {
    const Outcome o = Win("1C", "tap:Canvas/WinHud/btNext");
    ASSERT_TRUE(o.result.won);
    EXPECT_EQ(o.result.next, "FasesOficiais - 2A");
    EXPECT_EQ(o.saved.value("actualLevel", 0), 2);
    EXPECT_EQ(o.saved.value("diamond", 0), 1);
    EXPECT_EQ(o.saved.value("actualCoins", 0), 3);
}

// The win screen's doubled coins pay the level's coins once more, once their video (five seconds
// of the stand-in kit) has been watched, and the balance is saved with them.
TEST(WinFlow, DoubledCoinsEndWithTheLevelsCoinsPaidOnceMore) {
    struct Case {
        const char* taps;
        int coins;
    } cases[] = {
        {"tap:Canvas/WinHud/btNext", 3},
        {"tap:Canvas/WinHud/btAdDoubleCoins wait:5.5 tap:Canvas/WinHud/btNext", 6},
    };
    for (const Case& c : cases) {
        const Outcome o = Win("1A", c.taps);
        ASSERT_TRUE(o.result.won) << c.taps;
        EXPECT_EQ(o.result.coins, c.coins) << c.taps;
        EXPECT_EQ(o.saved.value("actualCoins", 0), c.coins) << c.taps;
        EXPECT_EQ(o.result.next, "FasesOficiais - 1B") << c.taps;
    }
}

} // namespace
} // namespace test
