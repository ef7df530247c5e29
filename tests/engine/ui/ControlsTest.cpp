// What toggles, scroll bars and input fields do with the pointer, with code, and with typing.
#include <gtest/gtest.h>

#include "Probe.h"
#include "SceneFolder.h"
#include "UiLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace {

using eng::Json;
using Heard = std::vector<std::string>;

// Each test loads a scene holding one control, drives it by method calls or through the UiSystem
// pointer functions, and compares both its state and the strings the probe noted. The binding made
// here joins the two: a change of value becomes a call on the "Target" object's probe. That record
// keeps growing, so a test either clears it between steps or expects the whole history so far.
Json ProbeBinding(const std::string& call) {
    return {{"target", "Target"}, {"component", "TestProbe"}, {"call", call}};
}

// A canvas on a 400 x 400 screen with one control "Canvas/c" of 200 x 40 in the middle, its
// value-changed bindings calling the probe's operation for the control's kind of value.
class OneControl {
public:
    OneControl(const std::string& type, Json fields, const std::string& call) {
        fields["onValueChanged"] = {ProbeBinding(call)};
        folder.LoadText(test::SceneOf({test::CanvasObject("Canvas", 0, {test::Element("c", 0, 0, 200, 40, {{type, fields}})})}).dump());
    }
    template <class T>
    T& control() { return folder.Get<T>("Canvas/c"); }
    Heard& heard() { return folder.Get<test::Probe>("Target").calls; }

    // Members are destroyed in reverse order, so the engine in the folder goes before the old
    // screen size comes back.
    test::ScreenSize screen{{400, 400}};
    test::SceneFolder folder;
};

TEST(Toggle, RunsItsBindingsOnlyWhenItsStateChanges) {
    OneControl scene("Toggle", Json::object(), "Flag");
    auto& toggle = scene.control<eng::Toggle>();
    ASSERT_TRUE(toggle.isOn());
    toggle.SetIsOn(true);
    EXPECT_TRUE(scene.heard().empty()) << "setting the state it has calls nothing";
    toggle.SetIsOn(false);
    // A repeat of the state just set, so the record below holds one "Flag false" and not two.
    toggle.SetIsOn(false);
    EXPECT_EQ(scene.heard(), Heard{"Flag false"});
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(scene.heard(), Heard{"Flag false"});
    // The silent set left the toggle on, so the tap turns it off and, unlike that set, runs the
    // bindings.
    eng::UiSystem::Get().Tap(scene.folder.Object("Canvas/c"));
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(scene.heard(), (Heard{"Flag false", "Flag false"}));
}

TEST(Scrollbar, KeepsItsPositionWithinTheBar) {
    OneControl scene("Scrollbar", {{"value", 1.7}}, "Level");
    auto& bar = scene.control<eng::Scrollbar>();
    EXPECT_EQ(bar.value(), 1.0f) << "content beyond the end reads as the end";
    const struct {
        float set;
        float value;
        Heard heard;
    } steps[] = {
        {1.02f, 1.0f, {}}, // pushing past the end is no change
        {0.25f, 0.25f, {"Level 0.25"}},
        {-0.5f, 0.0f, {"Level 0"}},
        {-0.1f, 0.0f, {}},
        {1.5f, 1.0f, {"Level 1"}},
    };
    // The steps share one bar, so each starts where the last one ended. The new value is compared
    // after clamping: -0.5 moves 0.25 to 0 and is heard, then -0.1 also clamps to 0 and is not.
    for (const auto& step : steps) {
        scene.heard().clear();
        bar.SetValue(step.set);
        EXPECT_EQ(bar.value(), step.value) << step.set;
        EXPECT_EQ(scene.heard(), step.heard) << step.set;
    }
}

TEST(Scrollbar, DraggingPutsTheMiddleOfTheHandleUnderThePointer) {
    // The bar spans x 100..300; a handle of half its length travels with its middle from 150 to 250.
    const struct {
        const char* direction;
        float x;
        float value;
    } cases[] = {
        {"LeftToRight", 150, 0}, {"LeftToRight", 200, 0.5f}, {"LeftToRight", 225, 0.75f}, {"LeftToRight", 120, 0},
        {"LeftToRight", 290, 1}, {"RightToLeft", 225, 0.25f}, {"RightToLeft", 150, 1},
    };
    for (const auto& c : cases) {
        OneControl scene("Scrollbar", {{"size", 0.5}, {"value", 0.4}, {"direction", c.direction}}, "Level");
        auto& ui = eng::UiSystem::Get();
        // At value 0.4 the handle's middle is at x 190, or 210 from right to left, so this press
        // lands off its middle. The results still follow from the pointer alone: at 225, (225 -
        // 150) / 100 gives 0.75, mirrored to 0.25. No grab offset is kept.
        ASSERT_TRUE(ui.PointerDown({200, 200}));
        ui.PointerMove({c.x, 200});
        ui.PointerUp({c.x, 200});
        EXPECT_FLOAT_EQ(scene.control<eng::Scrollbar>().value(), c.value) << c.direction << " at " << c.x;
    }
}

class Typing : public ::testing::Test {
protected:
    Typing() : scene("InputField", {{"characterLimit", 4}}, "Say") {
        // The end of an edit reports through the same "Say" call as a change of text, so tests
        // that look for one of them must clear the record first.
        scene.control<eng::InputField>().onEndEdit = scene.control<eng::InputField>().onValueChanged;
    }
    eng::InputField& field() { return scene.control<eng::InputField>(); }
    // ASSERT_TRUE returns from the function it stands in, which therefore has to be void.
    void Focus() { ASSERT_TRUE(eng::UiSystem::Get().Tap(scene.folder.Object("Canvas/c"))); }

    OneControl scene;
};

TEST_F(Typing, TextGoesInOnlyWhileTheFieldHasTheFocus) {
    // Without the focus the text is dropped and not kept for later: the record at the end holds
    // the second insert only.
    field().Insert("12");
    EXPECT_EQ(field().text(), "");
    Focus();
    EXPECT_TRUE(field().isFocused());
    EXPECT_EQ(eng::UiSystem::Get().focused(), &field());
    field().Insert("12");
    EXPECT_EQ(field().text(), "12");
    EXPECT_EQ(scene.heard(), Heard{"Say 12"});
}

TEST_F(Typing, TheLimitCountsCharactersAndBackspaceTakesWholeOnes) {
    Focus();
    // One Insert makes one call however many characters it brings, here "Say ab".
    field().Insert("a\tb\n");
    // Two places are left of the four, and these take é (two bytes) and 关 (three), so x is
    // dropped. The text is then four characters but seven bytes long.
    field().Insert("\xC3\xA9\xE5\x85\xB3x"); // é, 关, x
    EXPECT_EQ(field().text(), "ab\xC3\xA9\xE5\x85\xB3") << "control characters dropped, four characters kept";
    field().Insert("y");
    field().Backspace();
    EXPECT_EQ(field().text(), "ab\xC3\xA9");
    field().Backspace();
    field().Backspace();
    field().Backspace();
    // The text went from "ab" to "a" to empty in the two calls before this one, which finds
    // nothing to remove and stays silent.
    field().Backspace();
    EXPECT_EQ(field().text(), "");
    EXPECT_EQ(scene.heard(), (Heard{"Say ab", "Say ab\xC3\xA9\xE5\x85\xB3", "Say ab\xC3\xA9", "Say ab", "Say a", "Say "}))
        << "one call per change, none for a key that changed nothing";
}

TEST_F(Typing, TheEditEndsWithEnterOrAPressElsewhere) {
    Focus();
    field().Insert("7");
    // Drops the "Say 7" of the typing, so that the one expected next can only come from the end of
    // the edit.
    scene.heard().clear();
    field().Submit();
    EXPECT_FALSE(field().isFocused());
    EXPECT_EQ(scene.heard(), Heard{"Say 7"});
    field().Submit();
    EXPECT_EQ(scene.heard(), Heard{"Say 7"}) << "an edit ends once";

    Focus();
    scene.heard().clear();
    EXPECT_TRUE(eng::UiSystem::Get().PointerDown({200, 200})) << "pressing the field itself keeps the focus";
    eng::UiSystem::Get().PointerUp({200, 200});
    EXPECT_TRUE(field().isFocused());
    // The field covers x 100..300 and y 180..220, so nothing takes this press and it returns
    // false, yet it still ends the edit.
    EXPECT_FALSE(eng::UiSystem::Get().PointerDown({10, 10}));
    EXPECT_FALSE(field().isFocused());
    EXPECT_EQ(scene.heard(), Heard{"Say 7"});
}

TEST_F(Typing, SettingTheTextFromCodeKeepsTheLimit) {
    // Code may set the text without the focus. The binding hears the text as cut to four
    // characters, not as passed in.
    field().SetText("level 12");
    EXPECT_EQ(field().text(), "leve");
    field().SetTextWithoutNotify("3");
    EXPECT_EQ(field().text(), "3");
    EXPECT_EQ(scene.heard(), Heard{"Say leve"});
}

} // namespace
