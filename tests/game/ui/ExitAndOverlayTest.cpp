// Leaving the game on the back key (Escape), in the player's language, and the developer overlay
// that only a scene setting switches on.
#include <gtest/gtest.h>

#include "game/data/Valores.h"
#include "engine/core/Input.h"
#include "engine/device/Application.h"
#include "engine/ui/Text.h"
#include "game/ui/HudLevel.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

constexpr const char* Question = "Canvas/ExitScreen/Panel/txExitScreen";

// Update is called directly, so the press reaches the HUD without an engine frame. Clear then
// drops the key, so frames run afterwards do not see it as well.
void PressBack(HudLevel& level) {
    eng::Input::SetFrame({}, {eng::Key::Escape});
    level.Hud().Update();
    eng::Input::Clear();
}

TEST(ExitQuestion, TheFirstBackPressAsksAndASecondOneQuits) {
    // One level serves both presses: the HUD has to remember that the question is already open to
    // read the second press as a yes.
    HudLevel level;
    PressBack(level);
    EXPECT_TRUE(level.Shown("Canvas/ExitScreen"));
    EXPECT_FALSE(eng::Application::QuitRequested());
    level.RunSeconds(0.5f); // frames without the key: a key held down reports no new press
    EXPECT_FALSE(eng::Application::QuitRequested());
    PressBack(level);
    EXPECT_TRUE(eng::Application::QuitRequested());
}

TEST(ExitQuestion, NoKeepsPlayingAndYesQuits) {
    HudLevel level;
    PressBack(level);
    level.Tap("Canvas/ExitScreen/Panel/btNo");
    EXPECT_FALSE(level.Shown("Canvas/ExitScreen"));
    EXPECT_FALSE(eng::Application::QuitRequested());
    // The question has a second way in, the pause panel's quit button. Like the back key, it may
    // only ask; the quit request comes from btYes.
    level.Tap("Canvas/HUD/btPause");
    level.Tap("Canvas/PausePanel/Panel/btQuit");
    EXPECT_TRUE(level.Shown("Canvas/ExitScreen"));
    EXPECT_FALSE(eng::Application::QuitRequested());
    level.Tap("Canvas/ExitScreen/Panel/btYes");
    EXPECT_TRUE(eng::Application::QuitRequested());
}

TEST(ExitQuestion, IsAskedInThePlayersLanguage) {
    const struct {
        int language;
        const char* question;
    } cases[] = {{0, "EXIT GAME?"},      {1, "SAIR DO JOGO?"},    {2, "¿SALIR DEL JUEGO?"}, {3, "QUITTER LE JEU?"},
                 {4, "SPIEL VERLASSEN?"}, {5, "Esci dal gioco?"}};
    for (const auto& c : cases) {
        // Each language gets a fresh level, because a second back press in the same one would quit
        // instead of asking again.
        HudLevel level;
        level.Saved().language = c.language;
        PressBack(level);
        EXPECT_EQ(level.TextAt(Question), c.question) << c.language;
    }
}

TEST(ExitQuestion, ALanguageWithoutAQuestionOfItsOwnKeepsTheScenesText) {
    HudLevel level;
    // The marker is a text no language uses, so finding it unchanged shows that nothing was
    // written over it. Codes with a question run from 0 to 5, which makes 6 the first one without.
    level.Object(Question).GetComponent<eng::Text>()->text = "?";
    level.Saved().language = 6;
    PressBack(level);
    EXPECT_EQ(level.TextAt(Question), "?");
}

// Returns a tweak, which HudLevel runs before the objects enter the scene, so the setting is in
// place when the HUD wakes. It looks for the UIManager on the roots themselves and not on their
// children. The flag is captured by value because the tweak outlives this call.
HudLevel::Tweak Overlay(bool on) {
    return [on](const std::vector<eng::GameObject*>& roots) {
        for (eng::GameObject* root : roots)
            if (auto* hud = root->GetComponent<ui::UIManager>()) hud->debugScreenEnabled = on;
    };
}

TEST(DeveloperOverlay, StaysHiddenUnlessTheSceneSwitchesItOn) {
    HudLevel level("1A", Overlay(false));
    EXPECT_FALSE(level.Shown("Canvas/DebugScreen"));
    // A message is not lost while the overlay is hidden: it still goes to the log at debug level.
    level.Hud().DebugScreenAddMessage("hello");
    EXPECT_TRUE(level.log.Contains(eng::LogLevel::Debug, "hello"));
}

// The overlay's vibration panel: a tester steps the two pulse lengths with its buttons.
TEST(DeveloperOverlay, CarriesTheVibrationPanel) {
    HudLevel level("1A", Overlay(true));
    const std::string panel = "Canvas/DebugScreen/Tools/Vibration/";
    EXPECT_EQ(level.TextAt(panel + "Walking/txMs"), "30");
    EXPECT_EQ(level.TextAt(panel + "FenceDoor/txMs"), "60");
    // A tap steps by 10 ms: one step up takes 30 to 40, two steps down take 60 to 40. The two
    // lengths change independently.
    level.Tap(panel + "Walking/btMore");
    level.Tap(panel + "FenceDoor/btLess");
    level.Tap(panel + "FenceDoor/btLess");
    EXPECT_EQ(level.TextAt(panel + "Walking/txMs"), "40");
    EXPECT_EQ(level.TextAt(panel + "FenceDoor/txMs"), "40");
    EXPECT_EQ(level.Hud().debugMessages.size(), 5u) << "the panel is no message row";
}

TEST(DeveloperOverlay, ShowsThePhysicsRateAndTheNewestMessagesOnTop) {
    HudLevel level("1A", Overlay(true));
    EXPECT_TRUE(level.Shown("Canvas/DebugScreen"));
    // The harness runs 60 frames a second, so 50 can only be the physics rate and not the frame
    // rate.
    EXPECT_EQ(level.TextAt("Canvas/DebugScreen/txFps"), "50 fps");
    ui::UIManager& hud = level.Hud();
    ASSERT_EQ(hud.debugMessages.size(), 5u);
    // The waits are chosen to pass one minute: 65.3 s is written 01:05, and 2.4 s later, at about
    // 67.7 s, the clock reads 01:07.
    level.RunSeconds(65.3f);
    hud.DebugScreenAddMessage("first");
    level.RunSeconds(2.4f);
    hud.DebugScreenAddMessage("second");
    hud.DebugScreenAddMessage("third");
    EXPECT_EQ(level.TextAt("Canvas/DebugScreen/Row1/txMessage"), "first") << "texts change at the next frame";
    level.RunFrames(1);
    const struct {
        const char* row;
        const char* message;
        const char* time;
        const char* difference;
    } rows[] = {{"Row1", "third", "01:07", "+2.40"}, // no time between it and the one before: keeps the text
                {"Row2", "second", "01:07", "+2.40"},
                {"Row3", "first", "01:05", "+5.30"}, // the hours and minutes of the difference are not shown
                {"Row4", "", "", ""}};
    // Each new message pushes the older ones down a row. With three messages added, Row4 has to be
    // still blank.
    for (const auto& r : rows) {
        const std::string row = std::string("Canvas/DebugScreen/") + r.row;
        EXPECT_EQ(level.TextAt(row + "/txMessage"), r.message) << r.row;
        EXPECT_EQ(level.TextAt(row + "/txTime"), r.time) << r.row;
        EXPECT_EQ(level.TextAt(row + "/txDiff"), r.difference) << r.row;
    }
}

} // namespace
} // namespace test
