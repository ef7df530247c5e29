// The menu's level screen: the levels the counters open, the highlight, and where play leads.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/ui/LevelsManager.h"
#include "game/ui/MenuScene.h"

namespace test {
namespace {

// Cards are numbered from 1, so the loops below run 1 to 9, and HistoryLevels + 1 is the first
// number past the end of the list.
constexpr int HistoryLevels = 9;
constexpr const char* Screen = "Canvas/LevelScreen";
// Ends in a slash so that a child's name can be appended directly, while Screen has none because
// it is looked up as an object itself.
constexpr const char* Panel = "Canvas/LevelScreen/Panel/";

// A failed ASSERT in a helper leaves the helper only. The failure is recorded, but the calling
// test runs on with the main menu still in front.
void OpenLevelScreen(MenuScene& menu) { ASSERT_TRUE(menu.Tap("Canvas/Main/btLevels")); }

ui::LevelsManager& Levels(MenuScene& menu) { return menu.Get<ui::LevelsManager>(Screen); }

// One stored counter and what the nine cards make of it. A counter of 4 opens cards 1 to 3 and
// marks 1 and 2 as passed, so card 3 is the newest open level and has no badge yet.
struct CounterCase {
    const char* name;
    eng::Json prefs;
    int storedLevels; // "Levels" after the screen's start
    int open;         // cards 1 .. open are open
    int passed;       // cards 1 .. passed show the passed state
};

void PrintTo(const CounterCase& c, std::ostream* out) { *out << c.name; }

class LevelCounters : public ::testing::TestWithParam<CounterCase> {};

TEST_P(LevelCounters, OpenTheLevelsBeforeTheCountAndMarkThoseBeforeThemPassed) {
    const CounterCase& c = GetParam();
    MenuScene menu({.prefs = c.prefs});
    OpenLevelScreen(menu);
    // The counter is raised to at least 1 but not cut at the top: 0 is stored as 1, while 500
    // stays 500 and only the cards stop at nine.
    EXPECT_EQ(menu.Pref("Levels"), c.storedLevels);
    EXPECT_GE(menu.Pref("LevelsChallenger"), 1) << "a missing or zero challenge counter is stored as 1";
    for (int level = 1; level <= HistoryLevels; ++level) {
        const std::string card = MenuScene::Card(level);
        // An open card that is not yet passed can be pressed and shows its number but no badge.
        // The last such card is where the player stands.
        const bool open = level <= c.open, passed = level <= c.passed;
        EXPECT_EQ(menu.Get<eng::Button>(card).interactable, open) << card;
        EXPECT_EQ(menu.Get<eng::Button>(card + "/select").interactable, open) << card;
        EXPECT_EQ(menu.Shown(card + "/txNumber"), open) << card;
        EXPECT_EQ(menu.Shown(card + "/badge"), passed) << card;
        EXPECT_EQ(menu.Get<eng::UiImage>(card).sprite, passed ? "card-done" : "") << card;
    }
}

// A counter of 10 still leaves level 9 unpassed, since only the levels up to counter - 2 carry the
// mark; the 500 case is the one that marks all nine. NeverStored passes an empty object, for which
// MenuScene writes no preferences file at all.
INSTANTIATE_TEST_SUITE_P(
    Menu, LevelCounters,
    ::testing::Values(CounterCase{"NeverStored", eng::Json::object(), 1, 0, 0},
                      CounterCase{"Zero", {{"Levels", 0}}, 1, 0, 0},
                      CounterCase{"One", {{"Levels", 1}}, 1, 0, 0},
                      CounterCase{"Four", {{"Levels", 4}}, 4, 3, 2},
                      CounterCase{"AllButTheLast", {{"Levels", 10}}, 10, 9, 8},
                      // A counter past the list (a finale's return, an older game's value) opens
                      // every level and reaches no further.
                      CounterCase{"FarPastTheList", {{"Levels", 500}}, 500, 9, 9}),
    [](const auto& info) { return std::string(info.param.name); });

std::string ChallengeCard(int number) {
    return std::string(Panel) + "List/Content/Challenge/Challenge" + std::to_string(number);
}

// "LevelsChallenger" counts the open challenges: the first is open from the start.
TEST(LevelScreen, TheChallengeCounterOpensThatManyChallengeCards) {
    // Unlike "Levels", this counter includes the newest open card: 3 opens challenges 1 to 3. A
    // stored 0 counts as 1, and 40 stops at the five cards the loop below visits.
    struct Case {
        int stored;
        int open;
    } cases[] = {{0, 1}, {1, 1}, {3, 3}, {5, 5}, {40, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        MenuScene menu({.prefs = {{"LevelsChallenger", c.stored}}});
        OpenLevelScreen(menu);
        // The screen comes up on the story list, so the challenge list has to be brought forward
        // before its cards' texts can be checked as shown.
        ASSERT_TRUE(menu.Tap(std::string(Panel) + "btChallenge"));
        EXPECT_FALSE(menu.Shown(std::string(Panel) + "List/Content/Challenge/txNoChallenges"));
        for (int number = 1; number <= 5; ++number) {
            const bool open = number <= c.open;
            // Get reaches a card whether or not it is open and throws if the path is missing, so a
            // renamed card fails the test rather than passing as closed.
            EXPECT_EQ(menu.Get<eng::Button>(ChallengeCard(number)).interactable, open) << number;
            EXPECT_EQ(menu.Shown(ChallengeCard(number) + "/txName"), open) << number;
        }
    }
}

TEST(LevelScreen, AnOpenChallengeCardStartsItsChallengeAndAClosedOneNothing) {
    {
        // The inner block ends this menu before the next one is built. Each MenuScene sets the
        // shared data folder override and clears it when destroyed, so two alive at once would
        // disturb each other.
        MenuScene menu({.prefs = {{"LevelsChallenger", 3}}});
        OpenLevelScreen(menu);
        ASSERT_TRUE(menu.Tap(std::string(Panel) + "btChallenge"));
        // The closed card is tried first, while no load is pending; after card 3 a load would be
        // waiting and could hide one started by card 4.
        EXPECT_FALSE(menu.Tap(ChallengeCard(4)));
        EXPECT_EQ(menu.PendingLoad(), std::nullopt);
        ASSERT_TRUE(menu.Tap(ChallengeCard(3)));
        EXPECT_EQ(menu.PendingLoad(), "FasesAdventure - 3");
        EXPECT_EQ(menu.Pref("LevelsChallenger"), 3) << "a card keeps the counter";
    }
    MenuScene menu({.prefs = {{"LevelsChallenger", 5}}});
    OpenLevelScreen(menu);
    // No card carries these numbers, so the method is called directly. The counter is at 5 here,
    // which opens the whole list, so the refusal comes from the number and not from a locked
    // challenge.
    for (int number : {-1, 0, 6}) Levels(menu).LoadChallenge(number);
    EXPECT_EQ(menu.PendingLoad(), std::nullopt) << "no challenge outside the list";
}

TEST(LevelScreen, ChallengePlayStartsTheFirstChallenge) {
    MenuScene menu({.prefs = {{"LevelsChallenger", 4}}});
    OpenLevelScreen(menu);
    // Checked before play, so that the 1 found at the end is known to come from the play button
    // and not from opening the screen.
    EXPECT_EQ(menu.Pref("LevelsChallenger"), 4);
    ASSERT_TRUE(menu.Tap(std::string(Panel) + "btChallenge"));
    EXPECT_FALSE(Levels(menu).modeHistory);
    EXPECT_FALSE(menu.Shown(std::string(Panel) + "List/Content/History"));
    ASSERT_TRUE(menu.Tap(std::string(Panel) + "btPlayMode"));
    EXPECT_EQ(menu.PendingLoad(), "FasesAdventure - 1");
    EXPECT_EQ(menu.Pref("LevelsChallenger"), 1) << "play starts the counters again";
    EXPECT_EQ(menu.Pref("Levels"), 1);
}

TEST(LevelScreen, StoryPlayStartsTheStoryFromTheIntro) {
    MenuScene menu({.prefs = {{"Levels", 5}}});
    OpenLevelScreen(menu);
    // Goes to the challenges and back, so that modeHistory is seen to be set by btStory and not
    // merely left at its starting value.
    ASSERT_TRUE(menu.Tap(std::string(Panel) + "btChallenge"));
    ASSERT_TRUE(menu.Tap(std::string(Panel) + "btStory"));
    EXPECT_TRUE(Levels(menu).modeHistory);
    ASSERT_TRUE(menu.Tap(std::string(Panel) + "btPlayMode"));
    EXPECT_EQ(menu.PendingLoad(), "FaseIntro");
    EXPECT_EQ(menu.Pref("Levels"), 1);
}

TEST(LevelScreen, ACardTappedIsHighlightedAndTheOneBeforeLetGo) {
    MenuScene menu({.prefs = {{"Levels", 4}}});
    OpenLevelScreen(menu);
    ASSERT_TRUE(menu.Tap(MenuScene::Card(2) + "/select"));
    // The reference to card 2's animator is kept, so the same component can be read again after
    // card 3 has been chosen.
    auto& second = menu.Get<eng::Animator>(MenuScene::Card(2));
    EXPECT_EQ(second.CurrentState(), "ButtonUpFases");
    EXPECT_TRUE(second.GetBool("Aparecendo"));
    EXPECT_FALSE(menu.Get<eng::Button>(MenuScene::Card(2) + "/select").interactable) << "chosen: no second press";
    // Choosing card 3 must undo both effects on card 2: the highlight flag drops and its select
    // button can be pressed again.
    ASSERT_TRUE(menu.Tap(MenuScene::Card(3) + "/select"));
    EXPECT_FALSE(second.GetBool("Aparecendo"));
    EXPECT_TRUE(menu.Get<eng::Button>(MenuScene::Card(2) + "/select").interactable);
    EXPECT_FALSE(menu.Tap(MenuScene::Card(5) + "/select")) << "a closed level cannot be chosen";
}

TEST(LevelScreen, HighlightsOutsideTheListChangeNothing) {
    MenuScene menu({.prefs = {{"Levels", 4}}});
    OpenLevelScreen(menu);
    // Covers both sides of the list, including 0 and 10, the numbers right next to the valid range
    // of 1 to 9.
    for (int number : {-3, 0, HistoryLevels + 1, 1000}) Levels(menu).DisabledButtonAnim(number);
    menu.runner().RunFrames(1);
    for (int level = 1; level <= HistoryLevels; ++level)
        EXPECT_FALSE(menu.Get<eng::Animator>(MenuScene::Card(level)).GetBool("Aparecendo")) << level;
}

TEST(LevelScreen, DeveloperKeysSetTheCounterOnlyWhenTheSceneAllowsThem) {
    for (const bool allowed : {false, true}) {
        // The counter starts at 7, which neither key sets, so a key that works is told apart from
        // one that is ignored.
        MenuScene menu({.prefs = {{"Levels", 7}}});
        OpenLevelScreen(menu);
        Levels(menu).developerKeys = allowed;
        menu.PressKey(eng::Key::F4);
        EXPECT_EQ(menu.Pref("Levels"), allowed ? 4 : 7) << allowed;
        menu.PressKey(eng::Key::F1);
        EXPECT_EQ(menu.Pref("Levels"), allowed ? 1 : 7) << allowed;
    }
}

TEST(LevelScreen, OneScreenAtATime) {
    MenuScene menu;
    OpenLevelScreen(menu);
    EXPECT_FALSE(menu.Shown("Canvas/Main"));
    ASSERT_TRUE(menu.Tap(std::string(Panel) + "btBack"));
    EXPECT_TRUE(menu.Shown("Canvas/Main"));
    EXPECT_FALSE(menu.Shown(Screen));
}

} // namespace
} // namespace test
