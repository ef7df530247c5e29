// Pointer dispatch: which control a press, a release and a tap reach.
#include <gtest/gtest.h>

#include "Probe.h"
#include "SceneFolder.h"
#include "UiLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Json;
using test::ButtonElement;
using test::CanvasObject;
using test::Element;
using eng::Vec2;
using Heard = std::vector<std::string>;

// On a 400 x 400 screen: left [50,150) x [150,250) with a caption in its middle; middle
// [150,250) x [150,250), half covered by the later sibling front [200,300); a greyed-out button
// over an interactable one at [150,250) x [250,350); a hint text that is no raycast target at
// [325,375)^2. Above them, a popup canvas (listed first, sorted higher) with a backdrop over
// [150,250) x [50,150) and an ok button in its middle, both over the main canvas's back button.
class Dispatch : public ::testing::Test {
protected:
    Dispatch() {
        Json left = ButtonElement("left", -100, 0, 100);
        left["children"] = {Element("caption", 0, 0, 40, 40, {{"Text", {{"text", "Go"}}}})};
        const Json main = CanvasObject(
            "Canvas", 0,
            {left,
             ButtonElement("middle", 0, 0, 100, {{"onPointerDown", {test::Say("middle down")}}, {"onPointerUp", {test::Say("middle up")}}}),
             ButtonElement("front", 50, 0, 100), ButtonElement("under", 0, 100, 100),
             ButtonElement("greyed", 0, 100, 100, {{"interactable", false}}), ButtonElement("back", 0, -100, 100),
             Element("hint", 150, 150, 50, 50, {{"Text", {{"text", "?"}, {"raycastTarget", false}}}})});
        const Json popup = CanvasObject("Popup", 1,
                                        {Element("backdrop", 0, -100, 100, 100, {{"Image", {{"color", "#00000080"}}}}),
                                         ButtonElement("ok", 0, -100, 50)});
        folder.LoadText(test::SceneOf({popup, main}).dump());
    }

    eng::UiSystem& ui() { return eng::UiSystem::Get(); }
    // What the probe was told to say, in order.
    Heard heard() {
        Heard said;
        for (const std::string& call : folder.Get<test::Probe>("Target").calls) said.push_back(call.substr(call.find(' ') + 1));
        return said;
    }
    bool Click(Vec2 at) {
        const bool down = ui().PointerDown(at);
        const bool up = ui().PointerUp(at);
        EXPECT_EQ(down, up) << "a release belongs to its press";
        return down;
    }

    test::ScreenSize screen{{400, 400}};
    test::SceneFolder folder;
};

TEST_F(Dispatch, AClickReachesTheTopmostControlUnderThePoint) {
    const struct {
        Vec2 at;
        Heard clicked;
        bool taken;
    } cases[] = {
        {{60, 200}, {"left"}, true},
        {{100, 200}, {"left"}, true}, // on its caption
        {{160, 200}, {"middle down", "middle up", "middle"}, true},
        {{210, 200}, {"front"}, true}, // the later sibling is on top
        {{299, 249}, {"front"}, true},
        {{300, 200}, {}, false}, // right and top edges belong to the neighbours
        {{200, 300}, {}, true},  // the greyed-out button covers the one beneath
        {{200, 100}, {"ok"}, true},
        {{160, 100}, {}, true}, // the popup's backdrop keeps the back button from the pointer
        {{350, 350}, {}, false}, // the hint is drawn but lets the pointer through
        {{10, 10}, {}, false},
    };
    for (const auto& c : cases) {
        folder.Get<test::Probe>("Target").calls.clear();
        EXPECT_EQ(Click(c.at), c.taken) << c.at.x << "," << c.at.y;
        EXPECT_EQ(heard(), c.clicked) << c.at.x << "," << c.at.y;
    }
}

TEST_F(Dispatch, AReleaseAwayFromThePressedControlIsNoClick) {
    EXPECT_TRUE(ui().PointerDown({160, 200}));
    EXPECT_TRUE(folder.Get<eng::Button>("Canvas/middle").isPressed());
    EXPECT_TRUE(ui().PointerMove({60, 200}));
    EXPECT_TRUE(ui().PointerUp({60, 200}));
    EXPECT_FALSE(folder.Get<eng::Button>("Canvas/middle").isPressed());
    EXPECT_EQ(heard(), (Heard{"middle down", "middle up"}));
}

TEST_F(Dispatch, AControlSwitchedOffWhileHeldHearsTheReleaseButIsNotClicked) {
    const struct {
        const char* change;
        void (*apply)(eng::Button&);
    } cases[] = {
        {"interactable off", [](eng::Button& b) { b.interactable = false; }},
        {"component off", [](eng::Button& b) { b.SetEnabled(false); }},
    };
    for (const auto& c : cases) {
        folder.Get<test::Probe>("Target").calls.clear();
        auto& middle = folder.Get<eng::Button>("Canvas/middle");
        ui().PointerDown({160, 200});
        c.apply(middle);
        ui().PointerUp({160, 200});
        EXPECT_EQ(heard(), (Heard{"middle down", "middle up"})) << c.change;
        middle.interactable = true;
        middle.SetEnabled(true);
    }
}

TEST_F(Dispatch, ControlsThatAreOffIgnoreTapsAndThePointer) {
    const struct {
        const char* off;
        void (*set)(test::SceneFolder&, bool on);
        bool stillTakesThePoint;
    } cases[] = {
        {"not interactable", [](test::SceneFolder& f, bool on) { f.Get<eng::Button>("Canvas/front").interactable = on; }, true},
        {"component off", [](test::SceneFolder& f, bool on) { f.Get<eng::Button>("Canvas/front").SetEnabled(on); }, true},
        {"object inactive", [](test::SceneFolder& f, bool on) { f.Object("Canvas").transform().Find("front")->gameObject().SetActive(on); }, false},
        {"canvas off", [](test::SceneFolder& f, bool on) { f.Get<eng::Canvas>("Canvas").SetEnabled(on); }, false},
    };
    eng::GameObject& front = folder.Object("Canvas/front");
    for (const auto& c : cases) {
        folder.Get<test::Probe>("Target").calls.clear();
        c.set(folder, false);
        EXPECT_FALSE(ui().Tap(front)) << c.off;
        EXPECT_EQ(Click({290, 200}), c.stillTakesThePoint) << c.off;
        EXPECT_TRUE(heard().empty()) << c.off;
        c.set(folder, true);
        EXPECT_TRUE(ui().Tap(front)) << c.off;
        EXPECT_EQ(heard(), Heard{"front"}) << c.off;
    }
}

TEST_F(Dispatch, ATapReachesTheControlWhereverItIs) {
    EXPECT_TRUE(ui().Tap(folder.Object("Canvas/back"))); // under the popup, yet a tap names it
    EXPECT_TRUE(ui().Tap(folder.Object("Canvas/left/caption")));
    EXPECT_TRUE(ui().Tap(folder.Object("Canvas/middle")));
    EXPECT_FALSE(ui().Tap(folder.Object("Popup/backdrop")));
    EXPECT_EQ(heard(), (Heard{"back", "left", "middle down", "middle up", "middle"}));
}

// The keyboard's focus visits what a pointer could press, rows from the top, each from the left:
// the covered middle button, the greyed-out one and the one beneath it, and the back button
// behind the popup's backdrop are out of reach.
TEST_F(Dispatch, TheKeyboardFocusMovesInScreenOrderAndEnterPressesTheFocusedControl) {
    std::vector<std::string> order;
    for (const eng::Selectable* control : eng::KeyboardFocus::Order()) order.push_back(control->name());
    EXPECT_EQ(order, (std::vector<std::string>{"left", "front", "ok"}));

    eng::KeyboardFocus& focus = ui().keyboardFocus();
    EXPECT_FALSE(focus.Press()) << "nothing is focused before the first move";
    const struct {
        int step;
        const char* focused;
    } moves[] = {{1, "left"}, {1, "front"}, {1, "ok"}, {1, "left"}, {-1, "ok"}, {-1, "front"}};
    for (const auto& move : moves) {
        focus.Move(move.step);
        ASSERT_NE(focus.shownControl(), nullptr);
        EXPECT_EQ(focus.shownControl()->name(), move.focused);
    }
    EXPECT_TRUE(focus.Press());
    EXPECT_EQ(heard(), (Heard{"front"}));

    Click({10, 10});
    EXPECT_EQ(focus.shownControl(), nullptr) << "using the pointer hides the focus";
    EXPECT_FALSE(focus.Press());
    focus.Move(1);
    EXPECT_EQ(focus.shownControl()->name(), "ok") << "and the next move goes on from where it was";

    folder.Object("Popup").SetActive(false);
    EXPECT_EQ(focus.shownControl(), nullptr) << "a control that left the screen has no focus";
    focus.Move(-1);
    EXPECT_EQ(focus.shownControl()->name(), "back") << "from a control that left, the last";
}

} // namespace
