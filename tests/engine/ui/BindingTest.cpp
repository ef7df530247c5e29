// Bindings: the calls that controls make, as scene files give them.
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Json.h"
#include "SceneFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace {

using eng::Json;
using test::Probe;

// The sound that the asset argument below names; the probe reports it as "beep", the file name
// without folder and extension.
constexpr const char* Beep = R"({"layers": [{"wave": "sine", "frequency": 440, "duration": 0.1}]})";

// A scene with a probe ("Target"), a plain object ("Other") and a control "Canvas/bt".
std::string SceneWith(const Json& controlComponents) {
    // The braces decide the shape of the JSON: a list made up only of pairs that start with a text
    // becomes an object, any other list an array. Dropping or adding one level therefore changes
    // the scene without a compile error.
    const Json scene = {{"objects",
                         {{{"name", "Target"}, {"components", {{"TestProbe", Json::object()}}}},
                          {{"name", "Other"}},
                          {{"name", "Canvas"}, {"children", {{{"name", "bt"}, {"components", controlComponents}}}}}}}};
    return scene.dump();
}

// onClick takes a list of bindings, here a list of one.
Json ButtonCalling(const Json& binding) { return {{"Button", {{"onClick", {binding}}}}}; }

Json ProbeCall(const std::string& call) { return {{"target", "Target"}, {"component", "TestProbe"}, {"call", call}}; }

// Without this overload's "arg" the key is absent, which is not the same as null or zero: an
// operation that needs a value is then refused, or gets the control's value.
Json ProbeCall(const std::string& call, const Json& arg) {
    Json binding = ProbeCall(call);
    binding["arg"] = arg;
    return binding;
}

TEST(Binding, CallsTheOperationWithEachKindOfArgument) {
    // Level takes 2 as well as 0.25, so a whole number fits a fractional parameter. Objects and
    // assets are wrapped, as in {"object": "Other"}, which sets them apart from plain text.
    const struct {
        Json binding;
        const char* heard;
    } cases[] = {
        {ProbeCall("Ping"), "Ping"},
        {ProbeCall("Flag", true), "Flag true"},
        {ProbeCall("Count", -3), "Count -3"},
        {ProbeCall("Level", 0.25), "Level 0.25"},
        {ProbeCall("Level", 2), "Level 2"},
        {ProbeCall("Say", "FasesOficiais - 3"), "Say FasesOficiais - 3"},
        {ProbeCall("Point", {{"object", "Other"}}), "Point Other"},
        {ProbeCall("Sound", {{"asset", "sounds/beep.json"}}), "Sound beep"},
    };
    for (const auto& c : cases) {
        test::SceneFolder folder;
        // The sound must be there before the scene is loaded, because a binding's asset is looked
        // up during the load; the sounds/none.json case below fails there.
        folder.Write("sounds/beep.json", Beep);
        folder.LoadText(SceneWith(ButtonCalling(c.binding)));
        eng::InvokeAll(folder.Get<eng::Button>("Canvas/bt").onClick);
        EXPECT_EQ(folder.Get<Probe>("Target").calls, std::vector<std::string>{c.heard}) << c.binding.dump();
    }
}

TEST(Binding, ContentErrorsNameTheFileTheObjectAndTheKey) {
    // Each faulty binding starts as a good one and has a single thing changed, so the error can
    // come only from that change.
    Json unknownKey = ProbeCall("Ping");
    unknownKey["args"] = 1;
    Json wrongTarget = ProbeCall("Ping");
    wrongTarget["target"] = "Other";
    Json missingTarget = ProbeCall("Ping");
    missingTarget["target"] = "Nobody";
    const Json unknownType = {{"target", "Target"}, {"component", "NoSuchComponent"}, {"call", "Ping"}};
    // The expected key is component, field and binding key joined by dots, with no index for the
    // place in the list. A number is not turned into a bool, nor 2.5 cut to an int. The Toggle
    // case fails at load too, since the type of the value the control would pass is already known
    // then.
    const struct {
        Json control;
        const char* key;
        const char* reason;
    } cases[] = {
        {ButtonCalling(missingTarget), "Button.onClick.target", "no object at 'Nobody'"},
        {ButtonCalling(wrongTarget), "Button.onClick.target", "has no TestProbe"},
        {ButtonCalling(unknownType), "Button.onClick.component", "unknown component type 'NoSuchComponent'"},
        {ButtonCalling(ProbeCall("Pong")), "Button.onClick.call", "no operation 'Pong'"},
        {ButtonCalling(unknownKey), "Button.onClick.args", "unknown key"},
        {ButtonCalling(ProbeCall("Count", "three")), "Button.onClick.arg", "'Count' takes an int argument"},
        {ButtonCalling(ProbeCall("Count", 2.5)), "Button.onClick.arg", "'Count' takes an int argument"},
        {ButtonCalling(ProbeCall("Flag", 1)), "Button.onClick.arg", "'Flag' takes a bool argument"},
        {ButtonCalling(ProbeCall("Ping", 1)), "Button.onClick.arg", "'Ping' takes no argument"},
        {ButtonCalling(ProbeCall("Any", "text")), "Button.onClick.arg", "'Any' takes"},
        {ButtonCalling(ProbeCall("Count")), "Button.onClick.arg", "'Count' takes an int argument"},
        {ButtonCalling(ProbeCall("Point", "Other")), "Button.onClick.arg", "takes an object argument"},
        {ButtonCalling(ProbeCall("Point", {{"object", "Nobody"}})), "Button.onClick.arg", "no object at 'Nobody'"},
        {ButtonCalling(ProbeCall("Sound", {{"asset", "sounds/none.json"}})), "Button.onClick.arg", "sounds/none.json"},
        {{{"Toggle", {{"onValueChanged", {ProbeCall("Say")}}}}}, "Toggle.onValueChanged.arg",
         "'Say' takes a string argument, and the control passes a bool"},
    };
    for (const auto& c : cases) {
        test::SceneFolder folder;
        try {
            folder.LoadText(SceneWith(c.control));
            ADD_FAILURE() << "loaded " << c.control.dump();
        } catch (const eng::LoadError& e) {
            EXPECT_EQ(e.file(), "scenes/test.json");
            // The error names the object that holds the binding, not the target it was meant to
            // reach.
            EXPECT_EQ(e.object(), "Canvas/bt");
            EXPECT_EQ(e.key(), c.key) << c.control.dump();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
}

TEST(Binding, ControlsHandTheirValueToBindingsWithoutAnArgumentOfTheirOwn) {
    test::SceneFolder folder;
    // Three bindings show the order of choice: one without an argument gets the toggle's false,
    // one with its own true keeps it, and Ping, which takes nothing, drops the value.
    folder.LoadText(SceneWith({{"Toggle", {{"onValueChanged", {ProbeCall("Flag"), ProbeCall("Flag", true), ProbeCall("Ping")}}}}}));
    folder.Get<eng::Toggle>("Canvas/bt").SetIsOn(false);
    EXPECT_EQ(folder.Get<Probe>("Target").calls, (std::vector<std::string>{"Flag false", "Flag true", "Ping"}));
}

TEST(Binding, AnOperationNameHeldByOverloadsReachesTheOneItsArgumentFits) {
    test::SceneFolder folder;
    // "Any" is a name shared by several operations, and the type of the argument picks one: none
    // gives Ping, true gives Flag, 3 gives Count and 0.5 gives Level.
    folder.LoadText(SceneWith({{"Button", {{"onClick", {ProbeCall("Any"), ProbeCall("Any", true), ProbeCall("Any", 3), ProbeCall("Any", 0.5)}}}},
                               {"Toggle", {{"onValueChanged", {ProbeCall("Any"), ProbeCall("Any", 7)}}}}}));
    eng::InvokeAll(folder.Get<eng::Button>("Canvas/bt").onClick);
    EXPECT_EQ(folder.Get<Probe>("Target").calls, (std::vector<std::string>{"Ping", "Flag true", "Count 3", "Level 0.5"}));
    // The probe keeps adding to its list, so the button's calls are removed before the toggle's
    // are checked.
    folder.Get<Probe>("Target").calls.clear();
    folder.Get<eng::Toggle>("Canvas/bt").SetIsOn(false);
    EXPECT_EQ(folder.Get<Probe>("Target").calls, (std::vector<std::string>{"Ping", "Count 7"}))
        << "no argument picks the plain one, though the toggle passes a bool";
}

TEST(Binding, DestroyedTargetsAndObjectArgumentsReadAsGone) {
    test::SceneFolder folder;
    // "Other" is used in both roles: as the target of the first binding and as the argument of the
    // second, whose target stays alive.
    const Json twoTargets = {{"Button",
                              {{"onClick",
                                {{{"target", "Other"}, {"component", "TestProbe"}, {"call", "Ping"}},
                                 ProbeCall("Point", {{"object", "Other"}})}}}}};
    Json scene = Json::parse(SceneWith(twoTargets));
    // Index 1 is "Other" in the list that SceneWith builds. It needs a probe, or the load would
    // fail with "has no TestProbe".
    scene["objects"][1]["components"] = {{"TestProbe", Json::object()}};
    folder.LoadText(scene.dump());
    eng::Destroy(&folder.Object("Other"));
    // A frame passes between Destroy and the click, so the bindings are tried after the engine has
    // had its chance to finish the removal.
    folder.engine.Frame(0.1f);
    eng::InvokeAll(folder.Get<eng::Button>("Canvas/bt").onClick);
    // The binding to the destroyed target is skipped without stopping the one after it, and the
    // destroyed argument arrives as null.
    EXPECT_EQ(folder.Get<Probe>("Target").calls, std::vector<std::string>{"Point null"});
}

TEST(Binding, AnOverrideReplacesTheBindingsOfTheBaseScene) {
    test::SceneFolder folder;
    Json base = Json::parse(SceneWith(ButtonCalling({{"target", "Other"}, {"component", "TestProbe"}, {"call", "Ping"}})));
    // The base has to be valid by itself, so the object its binding names gets a probe here as
    // well.
    base["objects"][1]["components"] = {{"TestProbe", Json::object()}};
    folder.Write("scenes/base.json", base.dump());
    // The level drops the object the base's binding named, and binds more calls than the base did.
    Json calls = Json::array();
    for (int i = 0; i < 20; ++i) calls.push_back(ProbeCall("Count", i));
    // An override entry finds its object by path, as in "Canvas/bt", and "remove" takes the object
    // out. A missing target is a load error, so the base's binding to "Other" must be gone before
    // targets are looked up.
    const Json level = {{"base", "base"},
                        {"objects",
                         {{{"name", "Other"}, {"override", true}, {"remove", true}},
                          {{"name", "Canvas/bt"}, {"override", true}, {"components", {{"Button", {{"onClick", calls}}}}}}}}};
    folder.Write("scenes/level.json", level.dump());
    folder.Load("level");
    eng::InvokeAll(folder.Get<eng::Button>("Canvas/bt").onClick);
    const auto& heard = folder.Get<Probe>("Target").calls;
    ASSERT_EQ(heard.size(), 20u);
    // The first and last calls show that the list runs in the order written.
    EXPECT_EQ(heard.front(), "Count 0");
    EXPECT_EQ(heard.back(), "Count 19");
}

TEST(Binding, CopiesOfATemplateCallTheirOwnObjects) {
    test::SceneFolder folder;
    // "Probe" and "bt" are given relative to the panel, not from the root of a scene, which lets
    // each copy find its own.
    const Json panel = {{"name", "Panel"},
                        {"children",
                         {{{"name", "Probe"}, {"components", {{"TestProbe", Json::object()}}}},
                          {{"name", "bt"},
                           {"components",
                            {{"Button",
                              {{"onClick",
                                {{{"target", "Probe"}, {"component", "TestProbe"}, {"call", "Point"}, {"arg", {{"object", "bt"}}}}}}}}}}}}}};
    folder.Write("templates/panel.json", panel.dump());
    folder.LoadText(R"({"objects": []})");
    const eng::Template t = folder.engine.assets().LoadTemplate("panel");
    eng::GameObject& first = eng::Instantiate(t);
    eng::GameObject& second = eng::Instantiate(t);
    // Only the second copy is clicked. A lookup by name across the whole scene could have reached
    // the first copy's probe instead.
    eng::InvokeAll(second.transform().Find("bt")->gameObject().GetComponent<eng::Button>()->onClick);
    auto heard = [](eng::GameObject& copy) { return copy.transform().Find("Probe")->gameObject().GetComponent<Probe>()->calls; };
    EXPECT_TRUE(heard(first).empty());
    EXPECT_EQ(heard(second), std::vector<std::string>{"Point bt"});
    // Both copies have a "Probe", so the names cannot tell them apart; comparing addresses can.
    EXPECT_EQ(second.transform().Find("bt")->gameObject().GetComponent<eng::Button>()->onClick[0].target(),
              &second.transform().Find("Probe")->gameObject());
}

} // namespace
