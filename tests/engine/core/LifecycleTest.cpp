/*
 * Checks which lifecycle calls components get, and in what order. Probes write their calls to one
 * static journal; a test sets up objects, empties the journal with Take, makes a change or runs a
 * frame, and compares what was written. Take removes what it returns, while LifecycleProbe::Only
 * just filters, so a Take must come before each stretch that is to be looked at alone. Code hung
 * on a probe's hooks makes changes in the middle of a frame.
 */
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"
#include "engine/core/Seq.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace test {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;
using Entries = std::vector<std::string>;

// Looks around from its creation step, as game managers do.
class AwakeSeeker : public eng::Component {
public:
    eng::GameObject* player = nullptr;
    eng::GameObject* tagged = nullptr;
    LifecycleProbe* eye = nullptr;
    // The results are stored because the test can compare them only after loading, when the whole
    // scene is there anyway.
    void Awake() override {
        player = eng::Find("Player");
        tagged = eng::Engine::Get().FindWithTag("Player");
        eye = gameObject().GetComponentInChildren<LifecycleProbe>();
    }
};
MUD_COMPONENT(AwakeSeeker) {}

// The entry is taken by value so that the sequence owns it: a reference to the caller's string
// could be gone by the time the wait ends.
eng::Seq NoteAfter(float seconds, std::string entry) {
    co_await eng::Wait(seconds);
    LifecycleProbe::journal.push_back(entry);
}

// Returns the journal and starts a new one.
Entries Take() { return std::exchange(LifecycleProbe::journal, {}); }

using LifecycleTest = CoreTest;

TEST_F(LifecycleTest, ASceneIsCreatedWholeBeforeItsFirstStartAndStartsInCreationOrder) {
    Load("lifecycle");
    // D is inactive: nothing. E's probe is switched off: created, never enabled.
    EXPECT_THAT(Take(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
                                    "E.Awake"));
    // Every Start comes before the first Update, and every Update before the first LateUpdate; the
    // steps do not go object by object.
    runner.RunFrame();
    EXPECT_THAT(Take(), ElementsAre("A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update",
                                    "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"));
}

struct ActivationStep {
    const char* action;
    std::function<void(eng::Engine&)> act;
    Entries atOnce;    // calls made by the change itself
    Entries nextFrame; // Start and Update of the frame after it, in any order
};

TEST_F(LifecycleTest, ActivationChangesSendEnableAndDisableAndInactiveObjectsGetNoCalls) {
    // Goes through the roots because D has to be found while it is still inactive. Returns null if
    // no root has the name, with a cast so that both returns have the same type.
    auto probeOf = [](eng::Engine& e, const char* name) {
        for (eng::GameObject* root : e.roots())
            if (root->name() == name) return root->GetComponent<LifecycleProbe>();
        return static_cast<LifecycleProbe*>(nullptr);
    };
    // The steps build on each other, so their order matters: D, switched on by the first, is in
    // the frames of all the later ones, and A drops out only with the last.
    const ActivationStep steps[] = {
        {"an inactive object is switched on: created, enabled, started next frame",
         [&](eng::Engine& e) { probeOf(e, "D")->gameObject().SetActive(true); },
         {"D.Awake", "D.OnEnable"}, {"D.Start", "A.Update", "B.Update", "C.Update", "D.Update"}},
        {"a parent is switched off: it and its child are disabled and get no frame step",
         [&](eng::Engine& e) { probeOf(e, "B")->gameObject().SetActive(false); },
         {"B.OnDisable", "C.OnDisable"}, {"A.Update", "D.Update"}},
        {"switching it off again changes nothing",
         [&](eng::Engine& e) { probeOf(e, "B")->gameObject().SetActive(false); },
         {}, {"A.Update", "D.Update"}},
        {"the parent comes back: enabled again, neither created nor started again",
         [&](eng::Engine& e) { probeOf(e, "B")->gameObject().SetActive(true); },
         {"B.OnEnable", "C.OnEnable"}, {"A.Update", "B.Update", "C.Update", "D.Update"}},
        {"a switched-off component is switched on: enabled, started next frame",
         [&](eng::Engine& e) { probeOf(e, "E")->SetEnabled(true); },
         {"E.OnEnable"}, {"E.Start", "A.Update", "B.Update", "C.Update", "D.Update", "E.Update"}},
        {"a component is switched off while its object stays active",
         [&](eng::Engine& e) { probeOf(e, "A")->SetEnabled(false); },
         {"A.OnDisable"}, {"B.Update", "C.Update", "D.Update", "E.Update"}},
    };
    Load("lifecycle");
    // Plays the Start calls of the scene itself, so that a Start seen later comes from the step
    // under test.
    runner.RunFrame();
    for (const ActivationStep& step : steps) {
        // Drops what the frame before has written, which the call to Only left in the journal.
        Take();
        step.act(engine());
        EXPECT_EQ(Take(), step.atOnce) << step.action;
        runner.RunFrame();
        EXPECT_THAT(LifecycleProbe::Only({"Start", "Update"}), UnorderedElementsAreArray(step.nextFrame))
            << step.action;
    }
}

TEST_F(LifecycleTest, CreationStepsSeeTheWholeSceneAndTheirOwnChildren) {
    Load("awake-lookups");
    // Read after loading, but the pointers in it were found during Awake, when objects further
    // down the scene had to exist already.
    const auto* seeker = engine().Find("Seeker")->GetComponent<AwakeSeeker>();
    EXPECT_EQ(seeker->player, engine().Find("Player")) << "a later object of the scene is found by name";
    EXPECT_EQ(seeker->tagged, engine().Find("Player")) << "and by tag";
    EXPECT_EQ(seeker->eye, engine().Find("Seeker/Eye")->GetComponent<LifecycleProbe>());

    // The copy must find its own probe, not the one in the template or under the scene's Seeker.
    eng::GameObject& copy = engine().Instantiate(engine().assets().LoadTemplate("tests/seeker"));
    EXPECT_EQ(copy.GetComponent<AwakeSeeker>()->eye, copy.transform().GetChild(0)->gameObject().GetComponent<LifecycleProbe>())
        << "a copy's creation step sees the copy's children";
}

TEST_F(LifecycleTest, AComponentThatDestroysItsObjectInItsCreationStepIsNeverStarted) {
    // The hook is set in the setup function because the probe's Awake has already run when
    // AddProbe returns.
    AddProbe("doomed", [](LifecycleProbe& p) { p.onAwake = [](LifecycleProbe& self) { eng::Destroy(&self.gameObject()); }; });
    runner.RunFrames(2);
    // Destroy only marks the object, so OnEnable still follows Awake. Then come no Start and no
    // Update, just the calls of its removal.
    EXPECT_THAT(Take(), ElementsAre("doomed.Awake", "doomed.OnEnable", "doomed.OnDisable", "doomed.OnDestroy"));
    EXPECT_EQ(engine().Find("doomed"), nullptr);
}

TEST_F(LifecycleTest, ObjectsWaitingForDestructionGetNoStartOrFrameStep) {
    // Filled in below, after the first probe is made. The hooks capture these by reference and so
    // read them when the frame runs.
    eng::GameObject* second = nullptr;
    eng::GameObject* third = nullptr;
    AddProbe("first", [&](LifecycleProbe& p) {
        p.onStart = [&](LifecycleProbe&) { eng::Destroy(second); };
        p.onUpdate = [&](LifecycleProbe&) { eng::Destroy(third); };
    });
    second = &AddProbe("second").gameObject();
    third = &AddProbe("third").gameObject();
    // Drops the creation calls of the three probes, leaving the frame's own.
    Take();
    runner.RunFrame();
    // The second is marked during the first's Start and so never starts. The third has started by
    // the time the first's Update marks it, so it misses only its Update and LateUpdate. Both are
    // removed at the end of the frame.
    EXPECT_THAT(Take(), ElementsAre("first.Start", "third.Start", "first.Update", "first.LateUpdate",
                                    "second.OnDisable", "second.OnDestroy", "third.OnDisable", "third.OnDestroy"));
}

TEST_F(LifecycleTest, ACopyMadeInAStartStepIsStartedBeforeTheFirstFrameStep) {
    AddProbe("maker", [&](LifecycleProbe& p) {
        p.onStart = [&](LifecycleProbe&) {
            // The copy's Awake runs inside this call but its Start comes later, so there is still
            // time to set onStart on its probe.
            eng::GameObject& copy = engine().Instantiate(engine().assets().LoadTemplate("tests/turret"));
            // The copy's own start step makes another object, which is started in time as well.
            copy.transform().Find("Barrel")->gameObject().GetComponent<LifecycleProbe>()->onStart =
                [&](LifecycleProbe&) { AddProbe("grandchild"); };
        };
    });
    Take();
    runner.RunFrame();
    // Starting goes on until no new object is left: maker makes barrel, barrel makes grandchild,
    // and all three get their Update in the same frame.
    EXPECT_THAT(LifecycleProbe::Only({"Awake", "Start", "Update"}),
                ElementsAre("maker.Start", "barrel.Awake", "barrel.Start", "grandchild.Awake", "grandchild.Start",
                            "maker.Update", "barrel.Update", "grandchild.Update"));
}

TEST_F(LifecycleTest, ACopyMadeInAFrameStepStartsInTheNextFrame) {
    bool made = false;
    AddProbe("maker", [&](LifecycleProbe& p) {
        p.onUpdate = [&](LifecycleProbe&) {
            // Makes one copy only; without the flag every frame would add another and the second
            // frame's entries would grow.
            if (!std::exchange(made, true)) engine().Instantiate(engine().assets().LoadTemplate("tests/turret"));
        };
    });
    runner.RunFrame();
    // The barrel exists by now but gets neither Start nor Update in the frame that made it, unlike
    // a copy made in a Start step.
    EXPECT_THAT(LifecycleProbe::Only({"Start", "Update"}), ElementsAre("maker.Start", "maker.Update"));
    Take();
    runner.RunFrame();
    EXPECT_THAT(LifecycleProbe::Only({"Start", "Update"}), ElementsAre("barrel.Start", "maker.Update", "barrel.Update"));
}

TEST_F(LifecycleTest, AFrameRunsPhysicsStepsThenFrameStepsThenSequencesThenLateStepsThenDestruction) {
    runner.SetFrameTime(eng::Time::fixedDeltaTime()); // one physics step per frame
    // A handle, because P's Update runs again in the second frame, when Q is gone: Get then gives
    // null, where a plain pointer would dangle.
    eng::Handle<eng::GameObject> victim;
    AddProbe("P", [&](LifecycleProbe& p) {
        p.onStart = [](LifecycleProbe& self) { self.StartCoroutine(NoteAfter(0, "P.Sequence")); };
        p.onUpdate = [&](LifecycleProbe&) { eng::Destroy(victim.Get()); };
    });
    victim = &AddProbe("Q").gameObject();
    Take();
    runner.RunFrame();
    // Q is marked in P's Update, which comes after the physics steps, so it has its FixedUpdate
    // but no Update. The sequence started in P's Start is not heard of in this frame, even with a
    // wait of zero.
    EXPECT_THAT(Take(), ElementsAre("P.Start", "Q.Start", "P.FixedUpdate", "Q.FixedUpdate", "P.Update",
                                    "P.LateUpdate", "Q.OnDisable", "Q.OnDestroy"));
    runner.RunFrame();
    // The sequence goes on here, after Update and before LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("P.FixedUpdate", "P.Update", "P.Sequence", "P.LateUpdate"));
}

// Hazards and menus switch their own components and objects off and on in their frame steps.
struct SwitchCase {
    const char* name;
    std::string hook; // the step in which B switches the others: "Update" or "FixedUpdate"
    std::function<void(LifecycleProbe&, bool)> turn;
};

TEST_F(LifecycleTest, AComponentSwitchedOffAndOnInAStepGetsThatStepOnceAndKeepsItsPlace) {
    const SwitchCase cases[] = {
        {"component in Update", "Update", [](LifecycleProbe& p, bool on) { p.SetEnabled(on); }},
        {"object in Update", "Update", [](LifecycleProbe& p, bool on) { p.gameObject().SetActive(on); }},
        {"component in FixedUpdate", "FixedUpdate", [](LifecycleProbe& p, bool on) { p.SetEnabled(on); }},
        {"object in FixedUpdate", "FixedUpdate", [](LifecycleProbe& p, bool on) { p.gameObject().SetActive(on); }},
    };
    runner.SetFrameTime(eng::Time::fixedDeltaTime()); // one physics step per frame
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before any further frame, since the hook of the last round's B refers to
        // variables that ended with that round.
        engine().ClearAll();
        LifecycleProbe* a = nullptr;
        LifecycleProbe* z = nullptr;
        bool flip = true;
        auto flipBoth = [&](LifecycleProbe&) {
            // Switches once each time flip is set, so one step of B makes one change.
            if (!std::exchange(flip, false)) return;
            for (LifecycleProbe* p : {a, z}) { // A has had its step already, Z has not
                c.turn(*p, false);
                c.turn(*p, true);
            }
        };
        a = &AddProbe("A");
        // Picks one of the two hooks by reference and puts a copy of flipBoth in it.
        AddProbe("B", [&](LifecycleProbe& p) { (c.hook == "Update" ? p.onUpdate : p.onFixedUpdate) = flipBoth; });
        z = &AddProbe("Z");
        runner.RunFrame();
        Take();
        // The first frame switched too, but it also held the Start calls. Setting the flag again
        // repeats the switch among probes that have all started.
        flip = true;
        runner.RunFrame();
        // A does not get the step a second time for coming back during it, and Z does not lose its
        // turn.
        EXPECT_THAT(LifecycleProbe::Only({c.hook}), ElementsAre("A." + c.hook, "B." + c.hook, "Z." + c.hook))
            << "one call each, in the order of before";
        Take();
        // This time A is off for a whole frame. The list below covers two frames: six calls
        // without A, then nine with A first again.
        c.turn(*a, false);
        runner.RunFrame();
        c.turn(*a, true);
        runner.RunFrame();
        EXPECT_THAT(LifecycleProbe::Only({"Update", "FixedUpdate", "LateUpdate"}),
                    ElementsAre("B.FixedUpdate", "Z.FixedUpdate", "B.Update", "Z.Update", "B.LateUpdate",
                                "Z.LateUpdate", "A.FixedUpdate", "B.FixedUpdate", "Z.FixedUpdate", "A.Update",
                                "B.Update", "Z.Update", "A.LateUpdate", "B.LateUpdate", "Z.LateUpdate"))
            << "switched on in a later frame, it is back in its place";
    }
}

TEST_F(LifecycleTest, QuittingAndPausingTellEveryEnabledComponentOfAnActiveObject) {
    LifecycleProbe& parent = AddProbe("parent");
    AddProbe("child", {}, &parent.transform());
    // One probe on an inactive object and one switched off on an active object: neither may be
    // told.
    AddProbe("hidden").gameObject().SetActive(false);
    AddProbe("switchedOff").SetEnabled(false);
    // Kept outside the scene's own objects, it must still be told, and it comes after them.
    engine().DontDestroyOnLoad(AddProbe("survivor").gameObject());
    runner.RunFrame();
    Take();

    engine().ApplicationPause(true);
    EXPECT_THAT(Take(), ElementsAre("parent.OnApplicationPause(true)", "child.OnApplicationPause(true)",
                                    "survivor.OnApplicationPause(true)"));
    engine().ApplicationPause(false);
    EXPECT_THAT(Take(), ElementsAre("parent.OnApplicationPause(false)", "child.OnApplicationPause(false)",
                                    "survivor.OnApplicationPause(false)"));
    engine().ApplicationQuit();
    EXPECT_THAT(Take(), ElementsAre("parent.OnApplicationQuit", "child.OnApplicationQuit",
                                    "survivor.OnApplicationQuit"));
}

} // namespace test
