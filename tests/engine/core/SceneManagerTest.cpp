/*
 * Checks how scenes replace one another: inheriting from a base scene, template overrides,
 * requests made during a frame or in the background, held loads, objects that survive, and names
 * or build indices that are refused. A request made through the scene manager waits for a frame to
 * carry it out, while the fixture's Load switches at once. Most order checks read LifecycleProbe's
 * shared journal, which is why tests clear it just before the stretch they look at. Callbacks set
 * on probes let a test act in the middle of an update or an unload.
 */
#include <algorithm>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"
#include "engine/core/FieldSampler.h"
#include "engine/core/Keeper.h"
#include "engine/device/LogCapture.h"
#include "engine/io/TempDir.h"

namespace test {

using ::testing::ElementsAre;

// Keeps the order of the list, so the tests that use it check the order of objects as well as
// their presence.
std::vector<std::string> NamesOf(const std::vector<eng::GameObject*>& objects) {
    std::vector<std::string> names;
    for (const eng::GameObject* o : objects) names.push_back(o->name());
    return names;
}

std::vector<std::string> ChildNames(const eng::GameObject& object) {
    std::vector<std::string> names;
    for (const eng::Transform* c : object.transform().children()) names.push_back(c->gameObject().name());
    return names;
}

using SceneManagerTest = CoreTest;

TEST_F(SceneManagerTest, ASceneStartsFromItsBaseAndOverridesFieldsAddsChildrenAndRemovesObjects) {
    Load("base");
    EXPECT_THAT(NamesOf(engine().roots()), ElementsAre("Managers", "Canvas", "Camera"));

    Load("level");
    // The base's roots keep their places, Camera is removed and the scene's own Level comes last.
    EXPECT_THAT(NamesOf(engine().roots()), ElementsAre("Managers", "Canvas", "Level"));
    const eng::GameObject* hud = engine().Find("Canvas/Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_THAT(ChildNames(*hud), ElementsAre("txCoin", "txGem"));

    eng::GameObject* coin = engine().Find("Canvas/Hud/txCoin");
    const auto* text = coin->GetComponent<FieldSampler>();
    EXPECT_EQ(text->title, "gold") << "overridden";
    EXPECT_EQ(text->count, 1) << "kept from the base";
    EXPECT_EQ(coin->transform().localPosition(), eng::Vec3(1, 2, 3));

    const auto* level = engine().Find("Level")->GetComponent<FieldSampler>();
    EXPECT_EQ(level->target.Get(), coin) << "a reference into the base";
    EXPECT_EQ(level->probe.Get(), engine().Find("Managers")->GetComponent<LifecycleProbe>());
}

TEST_F(SceneManagerTest, ObjectsCopiedFromATemplateInASceneTakeTheirOwnOverrides) {
    Load("turrets");
    eng::GameObject* left = engine().Find("Left");
    eng::GameObject* right = engine().Find("Right");
    EXPECT_EQ(engine().Find("Left/Barrel")->GetComponent<LifecycleProbe>()->label, "left-barrel");
    // Right keeps the template's label although Left overrides it, so the override went into one
    // copy and not into the template.
    EXPECT_EQ(engine().Find("Right/Barrel")->GetComponent<LifecycleProbe>()->label, "barrel");
    EXPECT_EQ(left->transform().position(), eng::Vec3(-1, 0, 0));
    // The reference is written once in the template, yet each copy must point to its own Barrel
    // and not to the other's.
    EXPECT_EQ(left->GetComponent<FieldSampler>()->target.Get(), engine().Find("Left/Barrel"));
    EXPECT_EQ(right->GetComponent<FieldSampler>()->target.Get(), engine().Find("Right/Barrel"));
}

TEST_F(SceneManagerTest, ARequestedLoadHappensAtTheEndOfTheFrameAndTheFirstRequestWins) {
    Load("lifecycle");
    // Three requests come in one Update, the last by build index 0, which is "lifecycle". Only
    // "base" may take effect.
    AddProbe("asker", [&](LifecycleProbe& p) {
        p.onUpdate = [&](LifecycleProbe&) {
            engine().scenes().LoadScene("base");
            engine().scenes().LoadScene("level");
            engine().scenes().LoadScene(0);
        };
    });
    engine().DontDestroyOnLoad(*engine().Find("asker"));
    LifecycleProbe::journal.clear();
    runner.RunFrame();
    EXPECT_EQ(engine().scenes().activeSceneName(), "base");
    // The journal was cleared before this frame and the request came during Update, so a
    // LateUpdate entry from A proves that the old scene ran on after it.
    EXPECT_NE(LifecycleProbe::journal.end(),
              std::find(LifecycleProbe::journal.begin(), LifecycleProbe::journal.end(), "A.LateUpdate"))
        << "the old scene lived to the end of the frame";
}

TEST_F(SceneManagerTest, AHeldLoadStaysPendingUntilReleased) {
    Load("lifecycle");
    engine().scenes().HoldLoads(true);
    engine().scenes().LoadScene("base");
    // Without the hold a single frame would be enough for the switch, so three unchanged frames
    // show that the request really waits.
    runner.RunFrames(3);
    EXPECT_EQ(engine().scenes().activeSceneName(), "lifecycle");
    ASSERT_TRUE(engine().scenes().loadPending());
    EXPECT_EQ(engine().scenes().pendingScene(), "base");
    // The request outlives the hold, so nobody has to ask again and the next frame carries it out.
    engine().scenes().HoldLoads(false);
    runner.RunFrame();
    EXPECT_EQ(engine().scenes().activeSceneName(), "base");
}

TEST_F(SceneManagerTest, ADirectLoadDropsTheRequestTheSceneItReplacesLeftWaiting) {
    Load("lifecycle");
    // The hold keeps the background request waiting, so there is still something to drop when the
    // direct load arrives. The direct load itself is not stopped by it.
    engine().scenes().HoldLoads(true);
    const auto op = engine().scenes().LoadSceneAsync("base");
    runner.RunFrame();
    Load("level");
    EXPECT_FALSE(engine().scenes().loadPending());
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->dropped);
    // With the hold lifted, a request that had wrongly survived would load "base" within these
    // frames.
    engine().scenes().HoldLoads(false);
    runner.RunFrames(3);
    EXPECT_EQ(engine().scenes().activeSceneName(), "level");
}

TEST_F(SceneManagerTest, TheOldSceneIsDestroyedBeforeTheNewOneIsCreatedSoSingletonsAreClaimedAfresh) {
    Load("keeper-first");
    runner.RunFrame();
    engine().scenes().LoadScene("keeper-second");
    runner.RunFrame();
    const auto& journal = LifecycleProbe::journal;
    const auto oldEnd = std::find(journal.begin(), journal.end(), "first.OnDestroy");
    const auto newAwake = std::find(journal.begin(), journal.end(), "second.Awake");
    ASSERT_NE(newAwake, journal.end());
    // A missing "first.OnDestroy" fails here too: the search would give end(), which is not before
    // newAwake.
    EXPECT_LT(oldEnd, newAwake);
    EXPECT_EQ(Keeper::instance.Get(), engine().Find("Keeper")->GetComponent<Keeper>());
    EXPECT_EQ(engine().Find("Keeper")->GetComponent<LifecycleProbe>()->label, "second");
}

TEST_F(SceneManagerTest, ObjectsMarkedToSurviveKeepTheirStateAcrossLoads) {
    Load("lifecycle");
    eng::GameObject& music = engine().CreateObject("Music");
    music.SetTag("Music");
    LifecycleProbe& inner = AddProbe("inner", {}, &music.transform());
    engine().DontDestroyOnLoad(inner.gameObject()); // marks the whole tree from its root
    // Lets the survivor wake and start before the journal is cleared, so that any later Awake or
    // Start from it would mean it was set up a second time.
    runner.RunFrame();
    LifecycleProbe::journal.clear();

    Load("base");
    runner.RunFrame();
    // Comparing addresses shows that this is the same object and not a new one of the same name.
    EXPECT_EQ(engine().Find("Music/inner"), &inner.gameObject());
    EXPECT_EQ(engine().FindGameObjectsWithTag("Music").size(), 1u);
    EXPECT_EQ(engine().Find("A"), nullptr);
    // The survivor is neither destroyed nor created nor started again; D never woke, so it never ends.
    EXPECT_THAT(LifecycleProbe::Only({"Awake", "Start", "OnDestroy"}),
                ElementsAre("A.OnDestroy", "B.OnDestroy", "C.OnDestroy", "E.OnDestroy", "managers.Awake",
                            "managers.Start"));
}

TEST_F(SceneManagerTest, ObjectsTheOldSceneDestroysOnItsWayOutAreDestroyedToo) {
    Load("lifecycle");
    // Handles are used because both objects die during the test. A handle then tests false, where
    // a plain pointer would dangle.
    const eng::Handle<eng::GameObject> survivor(&engine().CreateObject("Survivor"));
    engine().DontDestroyOnLoad(*survivor);
    const eng::Handle<eng::GameObject> b(engine().Find("B"));
    engine().Find("A")->GetComponent<LifecycleProbe>()->onDestroy = [&](LifecycleProbe&) {
        // Takes effect at once, in the middle of the unload, so the walk over the old roots has to
        // cope with one vanishing ahead of it.
        engine().DestroyNow(*b); // a root the unload has not reached yet
        eng::Destroy(survivor.Get());
    };
    Load("base");
    EXPECT_FALSE(b);
    // The survivor was passed to eng::Destroy, not DestroyNow, so it is given a frame before the
    // check.
    runner.RunFrame();
    EXPECT_FALSE(survivor);
}

TEST_F(SceneManagerTest, ABackgroundLoadReportsProgressAndIsDoneOnceTheSceneIsBuilt) {
    Load("lifecycle");
    const auto op = engine().scenes().LoadSceneAsync("base");
    EXPECT_FALSE(op->isDone);
    runner.RunFrame();
    EXPECT_FALSE(op->isDone);
    // Progress stops at 0.9 while the new scene has yet to replace the old one, and reaches the
    // end only with the switch. The first frame gets it there and the second makes the switch.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(engine().scenes().activeSceneName(), "lifecycle");
    runner.RunFrame();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine().scenes().activeSceneName(), "base");

    const auto held = engine().scenes().LoadSceneAsync("level");
    held->allowSceneActivation = false;
    // Two frames would normally finish the load, so five show that the flag holds it back.
    runner.RunFrames(5);
    EXPECT_FALSE(held->isDone);
    EXPECT_FLOAT_EQ(held->progress, 0.9f);
    EXPECT_EQ(engine().scenes().activeSceneName(), "base");
    held->allowSceneActivation = true;
    // One frame is enough now, because the load was already waiting at 0.9.
    runner.RunFrame();
    EXPECT_TRUE(held->isDone);
    EXPECT_EQ(engine().scenes().activeSceneName(), "level");
}

TEST_F(SceneManagerTest, ABackgroundRequestThatNeverLoadsIsDoneAtOnceAndSaysWhy) {
    Load("lifecycle");
    eng::SceneManager& scenes = engine().scenes();
    const auto first = scenes.LoadSceneAsync("base");
    const auto second = scenes.LoadSceneAsync("level");
    // Checked before any frame runs: a request that lost must not leave its caller waiting.
    EXPECT_TRUE(second->isDone);
    EXPECT_TRUE(second->dropped) << "the first request wins";
    EXPECT_FLOAT_EQ(second->progress, 1) << "a wait on the progress ends";
    EXPECT_FALSE(first->isDone);
    EXPECT_FALSE(first->dropped);
    runner.RunFrames(2);
    EXPECT_TRUE(first->isDone);
    EXPECT_EQ(first->error, "");
    EXPECT_EQ(scenes.activeSceneName(), "base");

    scenes.LoadScene("lifecycle");
    EXPECT_TRUE(scenes.LoadSceneAsync("level")->dropped) << "behind a plain request too";
    // Carries out the plain request, so that nothing is pending below. Otherwise the bad requests
    // would be dropped for coming second, not refused for their own fault.
    runner.RunFrame();

    eng::LogCapture log;
    // Unlike a dropped request, one for an unknown name or for an index beyond the build list
    // reports an error and is not marked dropped.
    for (const auto& op : {scenes.LoadSceneAsync("Nope"), scenes.LoadSceneAsync(99)}) {
        EXPECT_TRUE(op->isDone);
        EXPECT_FALSE(op->dropped);
        EXPECT_NE(op->error, "");
    }
    EXPECT_FALSE(scenes.loadPending());
}

TEST_F(SceneManagerTest, TheOldScenesWayOutNeitherAsksForASecondLoadNorLeavesObjectsBehind) {
    Load("lifecycle");
    std::shared_ptr<eng::AsyncOperation> askedOnTheWayOut;
    // Runs while the old scene is being torn down, so both requests and the new object arrive in
    // the middle of the switch to "base".
    engine().Find("A")->GetComponent<LifecycleProbe>()->onDestroy = [&](LifecycleProbe&) {
        engine().scenes().LoadScene("level");
        askedOnTheWayOut = engine().scenes().LoadSceneAsync("level");
        AddProbe("straggler");
    };
    engine().Find("B")->GetComponent<LifecycleProbe>()->onDisable = [&](LifecycleProbe&) {
        engine().CreateObject("Late");
    };
    engine().scenes().LoadScene("base");
    runner.RunFrame();
    EXPECT_EQ(engine().scenes().activeSceneName(), "base");
    EXPECT_FALSE(engine().scenes().loadPending());
    // Also proves that the callback ran, since the pointer starts out null.
    ASSERT_TRUE(askedOnTheWayOut);
    EXPECT_TRUE(askedOnTheWayOut->dropped);
    EXPECT_THAT(NamesOf(engine().roots()), ElementsAre("Managers", "Canvas", "Camera"));
    // The straggler was therefore destroyed along with the old scene, not merely kept out of the
    // list of roots.
    EXPECT_NE(std::find(LifecycleProbe::journal.begin(), LifecycleProbe::journal.end(), "straggler.OnDestroy"),
              LifecycleProbe::journal.end());
    // A request for "level" left over from the teardown would show itself in these frames.
    runner.RunFrames(2);
    EXPECT_EQ(engine().scenes().activeSceneName(), "base");
}

TEST_F(SceneManagerTest, ScenesLoadByBuildIndex) {
    // The position in this list is the build index, so 2 means "level". Scenes such as "turrets"
    // are not on it and still load by name.
    EXPECT_THAT(engine().scenes().buildList(),
                ElementsAre("lifecycle", "base", "level", "keeper-first", "keeper-second"));
    engine().scenes().LoadScene(2);
    runner.RunFrame();
    EXPECT_EQ(engine().scenes().activeSceneName(), "level");
    EXPECT_EQ(engine().scenes().activeBuildIndex(), 2);

    eng::LogCapture log;
    // The five scenes have indices 0 to 4, so 5 is the first one past the end and -1 lies before
    // the start.
    engine().scenes().LoadScene(5);
    engine().scenes().LoadScene(-1);
    EXPECT_FALSE(engine().scenes().loadPending());
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "build index 5"));
}

TEST(SceneNames, ANameOutsideTheContentsSceneListIsRefusedAndNeverReadAsAPath) {
    TempDir content;
    std::filesystem::create_directories(content / "scenes");
    TempDir::WriteFile(content / "scenes" / "real.json", R"({"objects": [{"name": "Real"}]})");
    // A valid scene placed exactly where "../outside" leads from the scenes folder. If the name
    // were joined to a path, the load would succeed and Outside would appear.
    TempDir::WriteFile(content / "outside.json", R"({"objects": [{"name": "Outside"}]})");
    eng::HeadlessRunner runner(content.Path());
    eng::SceneManager& scenes = runner.engine().scenes();
    ASSERT_FALSE(runner.LoadScene("real"));

    eng::LogCapture log;
    for (const std::string name : {"../outside", "Nope", "", "scenes/real", "real.json", "Nope\n[error] forged"}) {
        // Each name goes through all three ways of asking: the direct load must return an error,
        // and the two requests must leave nothing pending.
        EXPECT_TRUE(runner.LoadScene(name)) << name;
        scenes.LoadScene(name);
        EXPECT_FALSE(scenes.loadPending()) << name;
        scenes.LoadSceneAsync(name);
        EXPECT_FALSE(scenes.loadPending()) << name;
        runner.RunFrame();
        EXPECT_NE(runner.engine().Find("Real"), nullptr) << name;
        EXPECT_EQ(runner.engine().Find("Outside"), nullptr) << name;
    }
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "'../outside' is not in the content"));
    // The name holds a real line break, while the raw string expects a backslash and the letter n,
    // so the log must have escaped it.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, R"('Nope\n[error] forged' is not in the content)"))
        << "a name from outside cannot break the log into lines of its own";
}

} // namespace test
