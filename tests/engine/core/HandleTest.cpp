/*
 * Checks when a handle stops seeing its object. Each test takes handles or a singleton, destroys
 * the object at once, at the end of a frame or after a delay, and reads the handles again. Destroy
 * only marks an object and the frame's end removes it, so the tests must run a frame before they
 * expect it gone, while DestroyNow needs none.
 */
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"
#include "engine/core/Keeper.h"
#include "engine/core/Time.h"

namespace test {

using HandleTest = CoreTest;

TEST_F(HandleTest, ADestroyedObjectReadsAbsentThroughEveryHandleFromTheEndOfItsFrame) {
    eng::GameObject& parent = engine().CreateObject("Parent");
    eng::GameObject& child = engine().CreateObject("Child", &parent.transform());
    const eng::Handle<eng::GameObject> parentHandle(&parent), childHandle(&child);
    const eng::Handle<LifecycleProbe> probe(&child.AddComponent<LifecycleProbe>());

    eng::Destroy(&parent);
    EXPECT_EQ(parentHandle.Get(), &parent) << "destruction waits for the end of the frame";
    EXPECT_TRUE(parent.pendingDestroy());
    EXPECT_TRUE(child.pendingDestroy());
    runner.RunFrame();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(probe);
    EXPECT_EQ(probe.Get(), nullptr);

    // New objects take the freed places; the old handles must not see them.
    eng::GameObject& newcomer = engine().CreateObject("Newcomer");
    // Parent and child left two places free, so two objects are made to fill both.
    engine().CreateObject("Another");
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(eng::Handle<eng::GameObject>(&newcomer).Get(), &newcomer);
}

TEST_F(HandleTest, DestroyNowAndADelayedDestroy) {
    eng::GameObject& now = engine().CreateObject("Now");
    const eng::Handle<eng::GameObject> nowHandle(&now);
    engine().DestroyNow(now);
    EXPECT_FALSE(nowHandle);

    eng::GameObject& later = engine().CreateObject("Later");
    const eng::Handle<eng::GameObject> laterHandle(&later);
    eng::Destroy(&later, 0.1f);
    // Frames of 0.04 s put the 0.1 s delay well between the second and third frame, so rounding
    // cannot shift the result.
    runner.SetFrameTime(0.04f);
    runner.RunFrames(2);
    EXPECT_TRUE(laterHandle) << "0.08 s";
    runner.RunFrame();
    EXPECT_FALSE(laterHandle) << "0.12 s";
}

TEST_F(HandleTest, TheFirstCreatedClaimsASingletonAndGivesItUpWhenDestroyed) {
    Keeper& first = engine().CreateObject("First").AddComponent<Keeper>();
    Keeper& second = engine().CreateObject("Second").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance.Get(), &first);
    // The second keeper lives on, but its Awake ran while the first held the claim and does not
    // run again.
    eng::Destroy(&first.gameObject());
    runner.RunFrame();
    EXPECT_FALSE(Keeper::instance) << "a destroyed singleton reads as absent";
    EXPECT_NE(Keeper::instance.Get(), &second) << "an existing one does not claim it afterwards";
    Keeper& third = engine().CreateObject("Third").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::instance.Get(), &third);
}

} // namespace test
