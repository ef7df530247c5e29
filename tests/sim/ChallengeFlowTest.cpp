// The challenge levels played through the simulator: a win leads on to the next challenge (the
// last one back to the menu), opens it on the level screen, and leaves the story where it was.
#include "SimTest.h"

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "game/data/PreferenceKeys.h"
#include "tools/sim/LevelSim.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

constexpr int Challenges = 5;

struct ChallengeOutcome {
    sim::SimResult result;
    int opened = 0;  // "LevelsChallenger" after the run
    eng::Json saved; // the game-data file as the run left it
};

// Wins challenge N with its golden script and taps the win screen's next button, on game data
// whose story stands at level 7 and whose challenge counter says `opened`.
ChallengeOutcome WinChallenge(int number, int opened) {
    sim::ScratchDir data;
    EXPECT_TRUE(eng::files::WriteAtomic(data.path() / "mudslide.json", R"({"actualLevel": 7})"));
    {
        eng::Preferences prefs(data.path() / eng::Preferences::FileName);
        prefs.SetInt(data::PreferenceKeys::LevelsChallenger, opened);
        EXPECT_TRUE(prefs.Save());
    }
    sim::SimOptions options;
    options.contentDir = Content();
    options.dataDir = data.path();
    options.scene = "FasesAdventure - " + std::to_string(number);
    std::string error;
    const std::string script = Solution("Adventure" + std::to_string(number)) + " wait:2.5 tap:Canvas/WinHud/btNext wait:1";
    options.script = sim::ParseScript(script, &error).value_or(std::vector<sim::Step>{});
    EXPECT_FALSE(options.script.empty()) << error;
    ChallengeOutcome outcome;
    const auto result = sim::RunLevel(options, &error);
    EXPECT_TRUE(result && !result->loadError) << error << (result ? result->loadError.value_or("") : "");
    outcome.result = result.value_or(sim::SimResult{});
    outcome.opened = eng::Preferences(data.path() / eng::Preferences::FileName).GetInt(data::PreferenceKeys::LevelsChallenger);
    outcome.saved = eng::Json::parse(eng::files::ReadText(data.path() / "mudslide.json").value_or("{}"));
    return outcome;
}

TEST(ChallengeFlow, EachWinLeadsToTheNextChallengeAndTheLastBackToTheMenu) {
    for (int number = 1; number <= Challenges; ++number) {
        SCOPED_TRACE(number);
        const ChallengeOutcome o = WinChallenge(number, number);
        ASSERT_TRUE(o.result.won);
        const std::string next = number < Challenges ? "FasesAdventure - " + std::to_string(number + 1) : "Menu";
        EXPECT_EQ(o.result.next, next);
        EXPECT_EQ(o.opened, number + 1) << "the win opens the next challenge";
        EXPECT_EQ(o.saved.value("actualLevel", 0), 7) << "a challenge is no story level";
        EXPECT_EQ(o.saved.value("actualCoins", 0), 3) << "its coins are saved with the win";
    }
}

TEST(ChallengeFlow, WinningAnEarlierChallengeAgainClosesNothing) {
    const ChallengeOutcome o = WinChallenge(2, 5);
    ASSERT_TRUE(o.result.won);
    EXPECT_EQ(o.opened, 5);
    EXPECT_EQ(o.result.next, "FasesAdventure - 3");
}

} // namespace
} // namespace test
