// A strip wider than its window: the scroll bar slides it, and the window's mask keeps the pointer
// off what has slid out of view.
#include <gtest/gtest.h>

#include "Probe.h"
#include "SceneFolder.h"
#include "UiLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Json;
using eng::Vec2;

// On a 400 x 400 screen, a window [100,300) x [150,250) onto a strip 600 wide pinned by its left
// edge, holding a button every 200 units from its left end ("a" at 0, "b" at 200, "c" at 400).
class Strip : public ::testing::Test {
protected:
    Strip() {
        Json strip = {
            {"name", "strip"},
            {"components",
             {{"RectTransform",
               {{"anchorMin", {0, 0}}, {"anchorMax", {0, 1}}, {"pivot", {0, 0.5}}, {"sizeDelta", {600, 0}}}}}},
            {"children", Json::array()}};
        for (int i = 0; i < 3; ++i) {
            Json button = test::ButtonElement(std::string(1, static_cast<char>('a' + i)), 0, 0, 100);
            button["components"]["RectTransform"]["anchorMin"] = {0, 0.5};
            button["components"]["RectTransform"]["anchorMax"] = {0, 0.5};
            button["components"]["RectTransform"]["pivot"] = {0, 0.5};
            button["position"] = {200 * i, 0, 0};
            strip["children"].push_back(button);
        }
        Json window = test::Element("window", 0, 0, 200, 100,
                                    {{"RectMask2D", Json::object()},
                                     {"ScrollRect", {{"content", "./strip"}, {"horizontalScrollbar", "Canvas/bar"}}}});
        window["children"] = {strip};
        const Json bar = test::Element("bar", 0, -100, 200, 20, {{"Scrollbar", Json::object()}});
        folder.LoadText(test::SceneOf({test::CanvasObject("Canvas", 0, {window, bar})}).dump());
    }

    void Scroll(float value) {
        folder.Get<eng::Scrollbar>("Canvas/bar").SetValue(value);
        folder.engine.Frame(1.0f / 60);
    }
    std::vector<std::string> Clicked(Vec2 at) {
        auto& probe = folder.Get<test::Probe>("Target");
        probe.calls.clear();
        eng::UiSystem::Get().PointerDown(at);
        eng::UiSystem::Get().PointerUp(at);
        std::vector<std::string> said;
        for (const std::string& call : probe.calls) said.push_back(call.substr(call.find(' ') + 1));
        return said;
    }

    test::ScreenSize screen{{400, 400}};
    test::SceneFolder folder;
};

TEST_F(Strip, TheBarSlidesTheStripAcrossItsWindow) {
    const struct {
        float value;
        float stripX;
    } cases[] = {{0, 0}, {0.5f, -200}, {1, -400}};
    for (const auto& c : cases) {
        Scroll(c.value);
        EXPECT_FLOAT_EQ(folder.Get<eng::RectTransform>("Canvas/window/strip").anchoredPosition().x, c.stripX)
            << c.value;
    }
}

TEST_F(Strip, OnlyWhatIsInTheWindowTakesThePointer) {
    Scroll(0);
    EXPECT_EQ(Clicked({150, 200}), std::vector<std::string>{"a"});
    EXPECT_TRUE(Clicked({320, 200}).empty()) << "b reaches past the window's right edge";
    Scroll(0.5f);
    EXPECT_EQ(Clicked({150, 200}), std::vector<std::string>{"b"});
    EXPECT_TRUE(Clicked({50, 200}).empty()) << "a has slid out on the left";
}

// As a player could not reach it, neither can a tap on the object.
TEST_F(Strip, ATapMissesAControlWhollyOutOfView) {
    Scroll(0);
    EXPECT_FALSE(eng::UiSystem::Get().Tap(folder.Object("Canvas/window/strip/b")));
    EXPECT_TRUE(eng::UiSystem::Get().Tap(folder.Object("Canvas/window/strip/a")));
    Scroll(0.5f);
    EXPECT_TRUE(eng::UiSystem::Get().Tap(folder.Object("Canvas/window/strip/b")));
}

// The keyboard reaches the whole strip: each move onto a card out of view slides the strip just
// far enough to show it, the bar with it, and a card in view stays where it is.
TEST_F(Strip, TheFocusScrollsTheStripJustEnoughToShowItsControl) {
    Scroll(0);
    std::vector<std::string> order;
    for (const eng::Selectable* control : eng::KeyboardFocus::Order()) order.push_back(control->name());
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "bar"}));

    eng::KeyboardFocus& focus = eng::UiSystem::Get().keyboardFocus();
    const struct {
        int step;
        const char* focused;
        float stripX;
    } moves[] = {{1, "a", 0}, {1, "b", -100}, {1, "c", -300}, {1, "bar", -300}, {-1, "c", -300}, {-1, "b", -200},
                 {-1, "a", 0}};
    for (const auto& move : moves) {
        focus.Move(move.step);
        ASSERT_NE(focus.shownControl(), nullptr) << move.focused;
        EXPECT_EQ(focus.shownControl()->name(), move.focused);
        folder.engine.Frame(1.0f / 60);
        EXPECT_FLOAT_EQ(folder.Get<eng::RectTransform>("Canvas/window/strip").anchoredPosition().x, move.stripX)
            << move.focused;
    }
    focus.Move(1);
    EXPECT_TRUE(focus.Press()) << "a control scrolled into view can be pressed";
    EXPECT_EQ(folder.Get<test::Probe>("Target").calls, std::vector<std::string>{"Say b"});
}

// A popup over the window keeps the strip's cards out of reach, those out of view too.
TEST_F(Strip, ACoveredWindowKeepsItsControlsOutOfTheFocus) {
    eng::GameObject& popup = folder.engine.CreateObject("Popup");
    popup.AddComponent<eng::Canvas>().sortOrder = 1;
    popup.AddComponent<eng::RectTransform>();
    auto& backdrop = folder.engine.CreateObject("backdrop", &popup.transform());
    backdrop.AddComponent<eng::RectTransform>().sizeDelta = {400, 120};
    backdrop.AddComponent<eng::UiImage>();
    std::vector<std::string> order;
    for (const eng::Selectable* control : eng::KeyboardFocus::Order()) order.push_back(control->name());
    EXPECT_EQ(order, std::vector<std::string>{"bar"});
}

} // namespace
