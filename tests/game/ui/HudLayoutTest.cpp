// The level HUD fits every window: on each screen size, in each state that shows text, no two
// texts a player can read overlap or lie under another element's picture, and every shown text
// lies inside the panels it sits on and on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/ui/UiLayout.h"
#include "game/board/GameManager.h"
#include "game/data/Valores.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/HudLevel.h"
#include "game/ui/ShownTexts.h"
#include "game/shop/ShopSistem.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

using eng::Rect;
using eng::Vec2;

// Portrait and landscape windows. The narrowest shape is 400x900, whose width is 0.44 of its
// height against 0.56 for 540x960.
const Vec2 Screens[] = {{540, 960}, {720, 1280}, {1280, 720}, {1920, 1080}, {400, 900}};

// One screen to check: reach is run on a newly built level and must leave the text at shows
// readable, or the test reports that the state was missed.
struct HudState {
    const char* name;
    const char* level;
    const char* shows; // a text on top once the state is reached
    std::function<void(HudLevel&)> reach;
};

// Switches an object on directly, past the game conditions that would normally open it, then runs
// a frame so that it is live before the layout is read.
void Show(HudLevel& level, const std::string& path) {
    level.Object(path).SetActive(true);
    level.RunFrames(1);
}

// The loading screen has revealed the level.
void Opened(HudLevel& level) { level.RunSeconds(0.6f); }

// The time picks the stage of the death. In 1B, 0.6 s falls in the notice and 2.5 s after the
// panel's question has appeared; in 1A, 0.6 s falls in the restart message and 1.4 s in the
// loading screen.
void Died(HudLevel& level, float secondsAgo) {
    level.Die();
    level.RunSeconds(secondsAgo);
}

// Every entry gets a level of its own, so their order does not matter. States that need the death
// panel use 1B, since a death in 1A restarts the sub-level instead.
const HudState States[] = {
    {"play", "1A", "Canvas/HUD/txLevel", Opened},
    {"play with a shop notification", "1A", "Canvas/HUD/btShop/badge/txNotification",
     [](HudLevel& l) {
         Opened(l);
         l.Hud().animShopButton->SetBool("ShopNot", true);
         l.RunFrames(2);
     }},
    {"win panel", "1A", "Canvas/WinHud/txClear",
     [](HudLevel& l) {
         l.Manager().WinGame();
         l.RunSeconds(3);
     }},
    {"win panel, coins of the sub-level", "1B", "Canvas/WinHud/goNameAtThisSubLevel",
     [](HudLevel& l) {
         l.Manager().WinGame();
         l.RunSeconds(3);
         // This caption is switched off first; left active, it would be measured together with the
         // one shown in its place.
         l.Object("Canvas/WinHud/goNameYouCollected").SetActive(false);
         Show(l, "Canvas/WinHud/goNameAtThisSubLevel");
     }},
    {"death panel opening, with its notice", "1B", "Canvas/DeathHud/Notice/label", [](HudLevel& l) { Died(l, 0.6f); }},
    {"death panel counting down", "1B", "Canvas/DeathHud/Panel/txTitle", [](HudLevel& l) { Died(l, 2.5f); }},
    {"death panel under the skip offer", "1B", "Canvas/PopUpNextLevel/Panel/txTitle",
     [](HudLevel& l) {
         // The panel is given time to open first, so the offer is checked on top of it and not on
         // an empty level.
         Died(l, 2.5f);
         Show(l, "Canvas/PopUpNextLevel");
     }},
    {"first sub-level starting again", "1A", "Canvas/DeathStage1Reload/label", [](HudLevel& l) { Died(l, 0.6f); }},
    {"loading", "1A", "Canvas/LoadScreen/label", [](HudLevel& l) { Died(l, 1.4f); }},
    {"pause", "1A", "Canvas/PausePanel/Panel/txTitle",
     [](HudLevel& l) {
         Opened(l);
         l.Tap("Canvas/HUD/btPause");
     }},
    {"settings", "1A", "Canvas/Settings/Panel/Box/txTitle",
     [](HudLevel& l) {
         Opened(l);
         l.Tap("Canvas/HUD/btPause");
         l.Tap("Canvas/PausePanel/Panel/btSettings");
     }},
    {"shop strip", "1A", "Canvas/Shop/Panel/Box/txTitle",
     [](HudLevel& l) {
         Opened(l);
         Show(l, "Canvas/Shop/Panel");
     }},
    {"shop strip at its far end", "1A", "Canvas/Shop/Panel/Box/Cards/Content/Card15/name",
     [](HudLevel& l) {
         Opened(l);
         Show(l, "Canvas/Shop/Panel");
         // Moves the strip to its end, which brings Card15, the text this state looks for, into
         // view.
         l.Hud().ValorScroolBarStart(1);
         l.RunFrames(1);
     }},
    {"a skin within reach, featured", "1A", "Canvas/Shop/PopUpShop/Panel/txNameSkinPopUpShop",
     [](HudLevel& l) {
         Opened(l);
         // The balance is set before ActiveAnimLoja, so that call already finds the 100 coins that
         // put a skin within reach.
         l.Saved().actualCoins = 100;
         shop::ShopSistem::instance->ActiveAnimLoja();
         Show(l, "Canvas/Shop/Panel");
         l.RunSeconds(0.5f);
     }},
    {"skip offer", "1A", "Canvas/PopUpNextLevel/Panel/txTitle",
     [](HudLevel& l) {
         Opened(l);
         Show(l, "Canvas/PopUpNextLevel");
     }},
    {"thanks", "1A", "Canvas/PopUpThanks/Panel/txTitle",
     [](HudLevel& l) {
         Opened(l);
         Show(l, "Canvas/PopUpThanks");
     }},
    {"no more levels", "1A", "Canvas/PopUpEndGame/Panel/txTitle",
     [](HudLevel& l) {
         Opened(l);
         Show(l, "Canvas/PopUpEndGame");
     }},
    {"end of the game", "1A", "Canvas/PopUpEndGameFinal/Panel/txTitle",
     [](HudLevel& l) {
         Opened(l);
         Show(l, "Canvas/PopUpEndGameFinal");
     }},
    {"advertisement loading, with its cancel button", "1B", "Canvas/PopUpAdLoading/Panel/btCancel/label",
     [](HudLevel& l) {
         Died(l, 1);
         l.Hud().ShowPopupAdLoading(true);
         // The wait is for the cancel button: the state counts as reached once its label is
         // readable, not as soon as the popup opens.
         l.RunSeconds(3.5f);
     }},
    {"advertisement error", "1B", "Canvas/PopUpAdError/Panel/txMessage",
     [](HudLevel& l) {
         Died(l, 1);
         l.Hud().ShowPopupAdErrorMessage(true);
         l.RunFrames(2);
     }},
    {"rewarded video", "1B", "Canvas/Ads/video/txTitle",
     [](HudLevel& l) {
         Died(l, 1);
         // Tap throws when the control cannot be tapped, so the revive button has to accept a tap
         // 1 s after the death, while the notice is still up.
         l.Tap("Canvas/DeathHud/Panel/btCoinsRevive");
         l.RunSeconds(1);
     }},
    {"exit question", "1A", "Canvas/ExitScreen/Panel/txExitScreen",
     [](HudLevel& l) {
         Opened(l);
         l.Hud().ClickButtonCloseProject();
         l.RunFrames(1);
     }},
};

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.min.x << ", " << r.min.y << " .. " << r.max().x << ", " << r.max().y << "]";
    return out.str();
}

// Every shown text must lie inside the screen and each of its panels. Covering and overlap are
// checked on the narrower list from ReadableTexts.
void ExpectFits(eng::Engine& engine, const std::string& where) {
    const Rect screen{{0, 0}, eng::Input::screenSize()};
    const std::vector<ShownText> texts = ShownTexts(engine);
    // With no texts, every loop below would pass without checking anything. The assertion leaves
    // this function only, so the remaining sizes are still tried.
    ASSERT_FALSE(texts.empty()) << where << ": no text shown";
    for (const ShownText& t : texts) {
        EXPECT_TRUE(Inside(t.rect, screen)) << where << ": " << t.path << " " << Describe(t.rect) << " leaves the screen";
        for (const Rect& panel : t.panels)
            EXPECT_TRUE(Inside(t.rect, panel)) << where << ": " << t.path << " " << Describe(t.rect) << " leaves its panel "
                                               << Describe(panel);
    }
    const std::vector<ShownText> readable = ReadableTexts(engine);
    for (const ShownText& t : readable)
        for (const std::string& image : t.coveredBy) ADD_FAILURE() << where << ": " << image << " is drawn over " << t.path;
    // Starting at i + 1 compares each pair once and no text with itself.
    for (size_t i = 0; i < readable.size(); ++i)
        for (size_t j = i + 1; j < readable.size(); ++j)
            EXPECT_FALSE(Overlap(readable[i].rect, readable[j].rect))
                << where << ": " << readable[i].path << " " << Describe(readable[i].rect) << " overlaps "
                << readable[j].path << " " << Describe(readable[j].rect);
}

TEST(HudLayout, NoTextIsCoveredOrLeavesItsPanelOnAnyScreen) {
    for (const HudState& state : States) {
        HudLevel level(state.level);
        state.reach(level);
        // Confirms that the state was really reached before any size is tried; otherwise a screen
        // that failed to open would pass as a good layout of whatever lies behind it.
        const std::vector<ShownText> top = ReadableTexts(level.engine());
        EXPECT_TRUE(std::any_of(top.begin(), top.end(), [&](const ShownText& t) { return t.path == state.shows; }))
            << state.name << ": " << state.shows << " is not on top";
        // The same level is measured at all sizes with no frame run in between, so countdowns and
        // animations stand still and each size sees the same moment.
        for (const Vec2 size : Screens) {
            ScreenSize screen(size);
            ExpectFits(level.engine(), std::string(state.name) + " at " + std::to_string(int(size.x)) + "x" +
                                           std::to_string(int(size.y)));
        }
    }
}

} // namespace
} // namespace test
