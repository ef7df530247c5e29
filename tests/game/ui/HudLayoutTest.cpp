// The level HUD fits every window: on each screen size, in each state that shows text, no two
// texts a player can read overlap or lie under another element's picture, and every shown text
// lies inside the panels it sits on and on the screen.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiLayout.h"
#include "game/board/GameManager.h"
#include "game/ui/HudLevel.h"
#include "game/ui/ShownTexts.h"
#include "game/ui/UIManager.h"

namespace test {
namespace {

using eng::Rect;
using eng::Vec2;

const Vec2 Screens[] = {{540, 960}, {720, 1280}, {1280, 720}, {1920, 1080}, {400, 900}};

struct HudState {
    const char* name;
    const char* level;
    std::function<void(HudLevel&)> reach;
};

void Show(HudLevel& level, const std::string& path) {
    level.Object(path).SetActive(true);
    level.RunFrames(1);
}

// The loading screen has revealed the level.
void Opened(HudLevel& level) { level.RunSeconds(0.6f); }

const HudState States[] = {
    {"play", "1A", [](HudLevel& l) { Opened(l); }},
    {"play with a shop notification", "1A", [](HudLevel& l) { Opened(l); Show(l, "Canvas/HUD/btShop/badge"); }},
    {"win panel", "1A", [](HudLevel& l) { l.Manager().WinGame(); l.RunSeconds(3); }},
    {"win panel, coins of the sub-level", "1B",
     [](HudLevel& l) {
         l.Manager().WinGame(); l.RunSeconds(3);
         l.Object("Canvas/WinHud/goNameYouCollected").SetActive(false);
         Show(l, "Canvas/WinHud/goNameAtThisSubLevel");
     }},
    {"death panel opening, with its notice", "1B", [](HudLevel& l) { l.Die(); l.RunSeconds(0.6f); }},
    {"death panel counting down", "1B", [](HudLevel& l) { l.Die(); l.RunSeconds(2.5f); }},
    {"death panel under the skip offer", "1B", [](HudLevel& l) { l.Die(); l.RunSeconds(2.5f); Show(l, "Canvas/PopUpNextLevel"); }},
    {"first sub-level starting again", "1A", [](HudLevel& l) { l.Die(); l.RunSeconds(0.6f); }},
    {"loading", "1A", [](HudLevel& l) { l.Die(); l.RunSeconds(1.4f); }},
    {"pause", "1A", [](HudLevel& l) { Opened(l); l.Tap("Canvas/HUD/btPause"); }},
    {"settings", "1A", [](HudLevel& l) { Opened(l); l.Tap("Canvas/HUD/btPause"); l.Tap("Canvas/PausePanel/Panel/btSettings"); }},
    {"shop strip", "1A", [](HudLevel& l) { Opened(l); Show(l, "Canvas/Shop/Panel"); }},
    {"skip offer", "1A", [](HudLevel& l) { Opened(l); Show(l, "Canvas/PopUpNextLevel"); }},
    {"thanks", "1A", [](HudLevel& l) { Opened(l); Show(l, "Canvas/PopUpThanks"); }},
    {"no more levels", "1A", [](HudLevel& l) { Opened(l); Show(l, "Canvas/PopUpEndGame"); }},
    {"end of the game", "1A", [](HudLevel& l) { Opened(l); Show(l, "Canvas/PopUpEndGameFinal"); }},
    {"advertisement loading", "1B",
     [](HudLevel& l) { l.Die(); l.RunSeconds(1); l.Hud().ShowPopupAdLoading(true); l.RunSeconds(3.5f); }},
    {"advertisement error", "1B", [](HudLevel& l) { l.Die(); l.RunSeconds(1); l.Hud().ShowPopupAdErrorMessage(true); l.RunFrames(2); }},
    {"rewarded video", "1B", [](HudLevel& l) { l.Die(); l.RunSeconds(1); Show(l, "Canvas/Ads/video"); }},
    {"exit question", "1A", [](HudLevel& l) { Opened(l); l.Hud().ClickButtonCloseProject(); l.RunFrames(1); }},
};

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "[" << r.min.x << ", " << r.min.y << " .. " << r.max().x << ", " << r.max().y << "]";
    return out.str();
}

void ExpectFits(eng::Engine& engine, const std::string& where) {
    const Rect screen{{0, 0}, eng::Input::screenSize()};
    const std::vector<ShownText> texts = ShownTexts(engine);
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
        for (const Vec2 size : Screens) {
            ScreenSize screen(size);
            ExpectFits(level.engine(), std::string(state.name) + " at " + std::to_string(int(size.x)) + "x" +
                                           std::to_string(int(size.y)));
        }
    }
}

} // namespace
} // namespace test
