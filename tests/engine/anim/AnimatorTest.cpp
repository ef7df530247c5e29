/*
 * Runs small controllers frame by frame and checks what the animator does to its object: which
 * state it is in, the poses its tracks write and the operations its events call. Each test writes
 * its JSON first, builds the objects and probes that the clip refers to, adds the animator last
 * and then steps the engine. Frame lengths are mostly 0.25 s, which binary floats hold exactly, so
 * positions and event times can be worked out by hand. The probes' call lists show order and
 * repeats as well as the fact of a call.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "AnimProbes.h"
#include "engine/device/LogCapture.h"
#include "engine/physics/BoxCollider.h"

namespace {

using eng::Animator;
using eng::GameObject;
using test::AnimColorProbe;
using test::AnimFixture;
using test::AnimPhaseProbe;
using test::AnimProbe;
using Calls = std::vector<std::string>;

// Moves its object from x 0 to x 4 over a second and calls Ping as it starts.
constexpr const char* SlideClip = R"({"length": 1,
    "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [4, 0, 0]]]}],
    "events": [{"time": 0, "call": "Ping"}]})";

using AnimatorPlay = AnimFixture;

// Play on the state already running must not restart it. Three frames of 0.25 s reach 0.75 s, so x
// is 0.75 * 4 = 3 and Ping has been called once. A restart on each Play would leave x at 1 and
// call Ping again.
TEST_F(AnimatorPlay, TheCurrentStateGoesOnAndAnotherStateStartsFromItsBeginning) {
    Write("anims/slide.clip.json", SlideClip);
    Write("anims/two.controller.json", R"({"default": "A", "states": {
        "A": {"clip": "anims/slide.clip.json"}, "B": {}}})");
    GameObject& hud = engine.CreateObject("Hud");
    auto& probe = hud.AddComponent<AnimProbe>();
    Animator& animator = Animate(hud, "anims/two.controller.json");

    engine.Frame(0.25f);
    for (int i = 0; i < 2; ++i) {
        animator.Play("A");
        engine.Frame(0.25f);
    }
    EXPECT_FLOAT_EQ(hud.transform().localPosition().x, 3.0f);
    EXPECT_EQ(probe.calls, Calls{"Ping"});

    // Going through B makes A a different state again, so the next Play starts it at time 0: one
    // frame gives x = 1 and a second Ping. B has no clip and just gives the animator somewhere
    // else to be.
    animator.Play("B");
    engine.Frame(0.25f);
    EXPECT_EQ(animator.CurrentState(), "B");
    animator.Play("A");
    engine.Frame(0.25f);
    EXPECT_EQ(animator.CurrentState(), "A");
    EXPECT_FLOAT_EQ(hud.transform().localPosition().x, 1.0f);
    EXPECT_EQ(probe.calls, (Calls{"Ping", "Ping"}));
}

// The controller has a transition that waits for "Action", so if the misspelt "Acton" were taken
// for it, the state would change to "Slide" and the test would notice.
TEST_F(AnimatorPlay, UnknownNamesAreReportedAndChangeNothing) {
    Write("anims/flag.controller.json", R"({"parameters": {"Action": false}, "default": "Idle",
        "states": {"Idle": {}, "Slide": {}},
        "transitions": [{"from": "Idle", "to": "Slide", "when": {"Action": true}}]})");
    GameObject& player = engine.CreateObject("Player");
    Animator& animator = Animate(player, "anims/flag.controller.json");
    // Made after the animator is set up, so that the capture covers the two wrong names and the
    // frame that follows.
    eng::LogCapture log;

    animator.Play("Jump");
    animator.SetBool("Acton", true);
    engine.Frame(0.25f);

    EXPECT_EQ(animator.CurrentState(), "Idle");
    EXPECT_FALSE(animator.GetBool("Action"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "'Jump'"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "'Acton'"));
}

using AnimatorTransitions = AnimFixture;

// The two transitions form a loop between Shut and Broken, with conditions that can't hold at the
// same time, since one needs Open true and the other needs it false.
TEST_F(AnimatorTransitions, BoolConditionsMustAllHold) {
    Write("anims/gate.controller.json", R"({"parameters": {"Armed": false, "Open": false}, "default": "Shut",
        "states": {"Shut": {}, "Broken": {}},
        "transitions": [{"from": "Shut", "to": "Broken", "when": {"Armed": true, "Open": true}},
                        {"from": "Broken", "to": "Shut", "when": {"Open": false}}]})");
    GameObject& gate = engine.CreateObject("Gate");
    Animator& animator = Animate(gate, "anims/gate.controller.json");

    animator.SetBool("Armed", true);
    engine.Frame(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Shut");

    animator.SetBool("Open", true);
    EXPECT_TRUE(animator.GetBool("Open"));
    EXPECT_EQ(animator.CurrentState(), "Shut") << "parameters act when the animator is evaluated";
    engine.Frame(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Broken");
    // One more frame with both parameters still true: a bool parameter keeps its value after it
    // has caused a transition, and Broken stays because its own way out needs Open to be false.
    engine.Frame(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Broken");

    // Armed is still true here, so the state returns to Shut by the second transition and the
    // first can't fire again until Open is set.
    animator.SetBool("Open", false);
    engine.Frame(0.25f);
    EXPECT_EQ(animator.CurrentState(), "Shut");
}

// Two frames of 0.3125 s make 0.625 s, which is 0.125 s more than the intro lasts. The outro
// spends that rest at once: x = 10 + 0.125 * 10 = 11.25. If the rest were dropped, x would be 10
// at the end of this frame.
TEST_F(AnimatorTransitions, LeavingAtTheEndCarriesTheRestOfTheFrameIntoTheNextState) {
    Write("anims/intro.clip.json", R"({"length": 0.5, "events": [{"time": 0.5, "call": "Ping"}]})");
    Write("anims/outro.clip.json", R"({"length": 1,
        "tracks": [{"property": "position", "keys": [[0, [10, 0, 0]], [1, [20, 0, 0]]]}],
        "events": [{"time": 0, "call": "TakeInt", "arg": 7}]})");
    Write("anims/show.controller.json", R"({"default": "Intro",
        "states": {"Intro": {"clip": "anims/intro.clip.json"}, "Outro": {"clip": "anims/outro.clip.json"}},
        "transitions": [{"from": "Intro", "to": "Outro", "exitTime": true}]})");
    GameObject& panel = engine.CreateObject("Panel");
    auto& probe = panel.AddComponent<AnimProbe>();
    Animator& animator = Animate(panel, "anims/show.controller.json");

    engine.Frame(0.3125f);
    EXPECT_EQ(animator.CurrentState(), "Intro");
    engine.Frame(0.3125f);
    EXPECT_EQ(animator.CurrentState(), "Outro");
    EXPECT_EQ(probe.calls, (Calls{"Ping", "TakeInt 7"})) << "the end event comes before the next state starts";
    EXPECT_FLOAT_EQ(panel.transform().localPosition().x, 11.25f) << "0.125 s of the frame lie past the end";
}

// The exit time and the condition must both be met. The end of the first pass, at 0.5 s, goes by
// while Halt is false, so the clip loops on.
TEST_F(AnimatorTransitions, ALoopingStateLeavesOnlyAtTheEndOfAPass) {
    Write("anims/spin.clip.json", R"({"length": 0.5, "loop": true})");
    Write("anims/spin.controller.json", R"({"parameters": {"Halt": false}, "default": "Spin",
        "states": {"Spin": {"clip": "anims/spin.clip.json"}, "Still": {}},
        "transitions": [{"from": "Spin", "to": "Still", "when": {"Halt": true}, "exitTime": true}]})");
    GameObject& cube = engine.CreateObject("Cube");
    Animator& animator = Animate(cube, "anims/spin.controller.json");

    // 0.75 s is one and a half passes of 0.5 s. Halt is set there, the next frame reaches 0.875 s
    // and stays in Spin, and the one after reaches 1.0 s, the end of the second pass, where the
    // state may leave.
    Advance(0.75);
    animator.SetBool("Halt", true);
    engine.Frame(0.125f);
    EXPECT_EQ(animator.CurrentState(), "Spin") << "halfway through the second pass";
    engine.Frame(0.125f);
    EXPECT_EQ(animator.CurrentState(), "Still");
}

using AnimatorTracks = AnimFixture;

// Paths start at the object that holds the animator: no path means Hud itself, and "Panel/Icon"
// goes two levels down. Numbers, vectors, angles and colours are blended between keys, while the
// active track switches at its key.
TEST_F(AnimatorTracks, TracksDriveTheObjectAndTheObjectsBelowIt) {
    WriteOneStateController(R"({"length": 1, "tracks": [
        {"property": "position", "keys": [[0, [0, 0, 0]], [1, [4, 0, 0]]]},
        {"path": "Panel", "property": "scale", "keys": [[0, [1, 1, 1]], [1, [3, 3, 3]]]},
        {"path": "Panel", "property": "rotation", "keys": [[0, [0, 0, 0]], [1, [0, 90, 0]]]},
        {"path": "Panel", "property": "color", "keys": [[0, [1, 1, 1, 1]], [1, [0, 0, 0, 1]]]},
        {"path": "Panel/Icon", "property": "active", "keys": [[0, true], [0.5, false]]},
        {"path": "Badge", "property": "alpha", "keys": [[0, 1], [1, 0]]}]})");
    GameObject& hud = engine.CreateObject("Hud");
    GameObject& panel = engine.CreateObject("Panel", &hud.transform());
    GameObject& icon = engine.CreateObject("Icon", &panel.transform());
    GameObject& badge = engine.CreateObject("Badge", &hud.transform());
    // References into the components, so the rows below read the colour that the tracks have
    // written by then.
    auto& panelColor = panel.AddComponent<AnimColorProbe>().color;
    auto& badgeColor = badge.AddComponent<AnimColorProbe>().color;
    // Three different values for red, green and blue, so that an alpha track that touched one of
    // them would show.
    badgeColor = {0.2f, 0.4f, 0.6f, 1};
    Animate(hud);

    // The expected state at a time counted from the start of the clip, not from the row before.
    struct Row {
        double at;
        float x, scale, yaw, grey;
        bool iconShown;
        float badgeAlpha;
    };
    // At 0.25 s a quarter of each change is done: x = 0.25 * 4 = 1, scale = 1 + 0.25 * 2 = 1.5,
    // yaw = 0.25 * 90 = 22.5, and grey and alpha are 1 - 0.25 = 0.75. The icon's key at 0.5 s has
    // not been reached yet.
    const Row rows[] = {
        {0.25, 1, 1.5f, 22.5f, 0.75f, true, 0.75f},
        {0.75, 3, 2.5f, 67.5f, 0.25f, false, 0.25f},
        {1.5, 4, 3, 90, 0, false, 0}, // a finished clip holds its last keys
    };
    double now = 0;
    for (const Row& row : rows) {
        // Steps only the difference, so 0.25, 0.75 and 1.5 take one, two and three frames of the
        // same run.
        Advance(row.at - now);
        now = row.at;
        SCOPED_TRACE(row.at);
        EXPECT_FLOAT_EQ(hud.transform().localPosition().x, row.x);
        EXPECT_FLOAT_EQ(panel.transform().localScale().y, row.scale);
        EXPECT_NEAR(panel.transform().localEulerAngles().y, row.yaw, 1e-3);
        EXPECT_EQ(panelColor, (eng::Color{row.grey, row.grey, row.grey, 1}));
        EXPECT_EQ(icon.activeSelf(), row.iconShown);
        EXPECT_EQ(badgeColor, (eng::Color{0.2f, 0.4f, 0.6f, row.badgeAlpha})) << "alpha leaves the colour alone";
    }
}

// A turning block lets its solid go for the turn and takes it back at the end.
TEST_F(AnimatorTracks, AnEnabledTrackSwitchesOneComponentOfItsObjectAndHoldsBetweenKeys) {
    WriteOneStateController(R"({"length": 1, "tracks": [
        {"path": "Panel", "property": "enabled", "component": "BoxCollider", "keys": [[0, false], [0.6, true]]}]})");
    GameObject& hud = engine.CreateObject("Hud");
    GameObject& panel = engine.CreateObject("Panel", &hud.transform());
    auto& solid = panel.AddComponent<eng::BoxCollider>();
    // A second component on the same object, to show that the switch doesn't spread to it.
    auto& probe = panel.AddComponent<AnimProbe>();
    Animate(hud);

    Advance(0.25);
    EXPECT_FALSE(solid.enabled());
    EXPECT_TRUE(probe.enabled()) << "only the named component";
    Advance(0.25);
    EXPECT_FALSE(solid.enabled()) << "held up to the next key";
    // The key at 0.6 s falls between two frames, so the box comes back on the frame that reaches
    // 0.75 s.
    Advance(0.25);
    EXPECT_TRUE(solid.enabled());
}

// The probe notes x in both steps of one frame. Update still sees 0, LateUpdate sees the 0.25 * 4
// = 1 that the animator wrote in between, so late code can rely on the new pose. The probe's
// fields start at -1, which tells a step that never ran from one that saw 0.
TEST_F(AnimatorTracks, AnimatorsRunAfterTheUpdatesAndBeforeTheLateUpdates) {
    WriteOneStateController(SlideClip);
    GameObject& hud = engine.CreateObject("Hud");
    auto& phase = hud.AddComponent<AnimPhaseProbe>();
    // The clip calls Ping as it starts, and an event needs a component on the object with that
    // operation.
    hud.AddComponent<AnimProbe>();
    Animate(hud);

    engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(phase.updateX, 0.0f);
    EXPECT_FLOAT_EQ(phase.lateX, 1.0f);
}

// Track paths and object arguments have to be looked up under the copy. A copy that kept the
// original's targets would hand its probe the original's Panel.
TEST_F(AnimatorTracks, ACopyAnimatesItsOwnObjects) {
    WriteOneStateController(R"({"length": 1,
        "tracks": [{"path": "Panel", "property": "scale", "keys": [[0, [0, 0, 0]], [1, [4, 4, 4]]]}],
        "events": [{"time": 0, "call": "TakeObject", "arg": "Panel"}]})");
    GameObject& original = engine.CreateObject("Hud");
    GameObject& originalPanel = engine.CreateObject("Panel", &original.transform());
    auto& originalProbe = original.AddComponent<AnimProbe>();
    // Switched off before any frame has run, so the original calls nothing itself and a call on
    // its probe could only come from the copy.
    Animate(original).SetEnabled(false);

    GameObject& copy = engine.Instantiate(original);
    // The copy is switched on by itself, which leaves it as the one animator that runs in the next
    // frame.
    copy.GetComponent<Animator>()->SetEnabled(true);
    engine.Frame(0.25f);

    GameObject& copyPanel = copy.transform().Find("Panel")->gameObject();
    EXPECT_FLOAT_EQ(copyPanel.transform().localScale().x, 1.0f);
    EXPECT_EQ(copy.GetComponent<AnimProbe>()->object, &copyPanel);
    EXPECT_FLOAT_EQ(originalPanel.transform().localScale().x, 1.0f) << "the original's own pose was never written";
    EXPECT_TRUE(originalProbe.calls.empty());
}

using AnimatorEvents = AnimFixture;

// The list is out of time order on purpose. Events are called by time, and those with equal times
// keep the order they are listed in: TakeController stands first in the file but is called at 1 s,
// before TakeText and TakeObject. The whole number 2 is accepted where a float is wanted.
TEST_F(AnimatorEvents, EachEventCallsItsOperationOnceWithItsArgument) {
    Write("anims/other.controller.json", R"({"default": "S", "states": {"S": {}}})");
    WriteOneStateController(R"({"length": 1, "events": [
        {"time": 1, "call": "TakeController", "arg": "anims/other.controller.json"},
        {"time": 0, "call": "Ping"},
        {"time": 0.5, "call": "TakeFlag", "arg": true},
        {"time": 0.5, "call": "TakeInt", "arg": 3},
        {"time": 0.5, "call": "TakeFloat", "arg": 2.5},
        {"time": 0.5, "call": "TakeFloat", "arg": 2},
        {"time": 1, "call": "TakeText", "arg": "hi"},
        {"time": 1, "call": "TakeObject", "arg": "Panel"}]})");
    GameObject& hud = engine.CreateObject("Hud");
    GameObject& panel = engine.CreateObject("Panel", &hud.transform());
    auto& probe = hud.AddComponent<AnimProbe>();
    Animate(hud);

    // Twice the clip's length, so an event called again after the end would show up as an extra
    // entry.
    Advance(2);

    EXPECT_EQ(probe.calls, (Calls{"Ping", "TakeFlag true", "TakeInt 3", "TakeFloat 2.5", "TakeFloat 2",
                                  "TakeController anims/other.controller.json", "TakeText hi", "TakeObject Panel"}));
    EXPECT_EQ(probe.object, &panel);
    // Compares pointers: the event passes on the same shared controller that the asset store
    // returns for that path.
    EXPECT_EQ(probe.controller, engine.assets().Load<eng::AnimatorController>("anims/other.controller.json"));
}

// The kind of the JSON argument picks the overload: none gives Ping, false gives TakeFlag, 4 gives
// TakeInt, 1.5 gives TakeFloat. Text goes to TakeObject and is looked up as a path. The first
// three events fall within one frame of 0.25 s and still come in order.
TEST_F(AnimatorEvents, AnEventReachesTheOverloadItsArgumentFits) {
    WriteOneStateController(R"({"length": 1, "events": [
        {"time": 0, "call": "Take"},
        {"time": 0.1, "call": "Take", "arg": false},
        {"time": 0.2, "call": "Take", "arg": 4},
        {"time": 0.3, "call": "Take", "arg": 1.5},
        {"time": 0.4, "call": "Take", "arg": "Panel"}]})");
    GameObject& hud = engine.CreateObject("Hud");
    engine.CreateObject("Panel", &hud.transform());
    auto& probe = hud.AddComponent<AnimProbe>();
    Animate(hud);

    Advance(2);

    EXPECT_EQ(probe.calls, (Calls{"Ping", "TakeFlag false", "TakeInt 4", "TakeFloat 1.5", "TakeObject Panel"}));
}

// A frame that lands exactly on the end of a pass also begins the next. In the first case four
// frames end at 0.25, 0.5, 0.75 and 1.0 s, and Ping at time 0 is called at the start, at 0.5 and
// at 1.0, with TakeInt in between. In the second case the event sits on the end itself and is
// called once per pass, at 0.5 and 1.0.
TEST_F(AnimatorEvents, ALoopingClipCallsItsEventsOnEveryPass) {
    struct Case {
        const char* clip;
        float frame;
        int frames;
        Calls expected;
    };
    const Case cases[] = {
        {R"({"length": 0.5, "loop": true, "events": [{"time": 0, "call": "Ping"}, {"time": 0.25, "call": "TakeInt", "arg": 1}]})",
         0.25f, 4, {"Ping", "TakeInt 1", "Ping", "TakeInt 1", "Ping"}},
        {R"({"length": 0.5, "loop": true, "events": [{"time": 0.5, "call": "Ping"}]})",
         0.25f, 4, {"Ping", "Ping"}},
        {R"({"length": 0.1, "loop": true, "events": [{"time": 0.05, "call": "Ping"}]})",
         0.25f, 1, {"Ping", "Ping"}}, // one long frame spans several passes
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].clip);
        // Each case gets its own clip and controller path, because loading a path again returns
        // the asset already loaded.
        const std::string name = "loop" + std::to_string(i);
        WriteOneStateController(cases[i].clip, name);
        GameObject& object = engine.CreateObject("Looper");
        auto& probe = object.AddComponent<AnimProbe>();
        Animate(object, "anims/" + name + ".controller.json");
        for (int frame = 0; frame < cases[i].frames; ++frame) engine.Frame(cases[i].frame);
        EXPECT_EQ(probe.calls, cases[i].expected);
        // Removes the looping object at once, so that it doesn't go on running through the next
        // case's frames.
        engine.DestroyNow(object);
    }
}

using AnimatorSwitch = AnimFixture;

// Switching the animator off freezes its time. It stops at 0.25 s with x = 1, and the second spent
// switched off doesn't count, so the next frame reaches 0.5 s, where x is 2 and Ping is due. Had
// time gone on, the clip would have finished with x at 4.
TEST_F(AnimatorSwitch, ASwitchedOffAnimatorNeitherMovesNorCallsAndThenGoesOn) {
    WriteOneStateController(R"({"length": 1,
        "tracks": [{"property": "position", "keys": [[0, [0, 0, 0]], [1, [4, 0, 0]]]}],
        "events": [{"time": 0.5, "call": "Ping"}]})");
    GameObject& hud = engine.CreateObject("Hud");
    auto& probe = hud.AddComponent<AnimProbe>();
    Animator& animator = Animate(hud);

    engine.Frame(0.25f);
    animator.SetEnabled(false);
    Advance(1);
    EXPECT_FLOAT_EQ(hud.transform().localPosition().x, 1.0f);
    EXPECT_TRUE(probe.calls.empty());

    animator.SetEnabled(true);
    engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(hud.transform().localPosition().x, 2.0f);
    EXPECT_EQ(probe.calls, Calls{"Ping"});
}

// Hiding the object is different from switching off the animator: state, clip time and parameters
// all go back to their beginnings. Here the animator was told to play Hold and Open was true, yet
// it returns in Appear with Open false.
TEST_F(AnimatorSwitch, AnObjectShownAgainStartsOverInTheDefaultState) {
    Write("anims/slide.clip.json", SlideClip);
    Write("anims/panel.controller.json", R"({"parameters": {"Open": false}, "default": "Appear",
        "states": {"Appear": {"clip": "anims/slide.clip.json"}, "Hold": {}}})");
    GameObject& panel = engine.CreateObject("Panel");
    auto& probe = panel.AddComponent<AnimProbe>();
    Animator& animator = Animate(panel, "anims/panel.controller.json");
    Advance(0.5);
    animator.SetBool("Open", true);
    animator.Play("Hold");

    panel.SetActive(false);
    Advance(0.5);
    panel.SetActive(true);
    // One frame into the restarted clip: x is 1 again, and the second Ping shows that the clip
    // started anew instead of going on from 0.5 s.
    engine.Frame(0.25f);

    EXPECT_EQ(animator.CurrentState(), "Appear");
    EXPECT_FALSE(animator.GetBool("Open"));
    EXPECT_FLOAT_EQ(panel.transform().localPosition().x, 1.0f);
    EXPECT_EQ(probe.calls, (Calls{"Ping", "Ping"}));
}

} // namespace
