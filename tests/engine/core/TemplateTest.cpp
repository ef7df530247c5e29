/*
 * Copies templates and live scene objects with Instantiate and checks what the copy holds.
 * References to parts inside the copied tree must lead to the copy's own parts, while references
 * out of it stay as they were. The fixture loads a turret template anew for each test, and
 * Barrel() finds the part that the references are compared with. PreparedProbe records the order
 * in which a copy is readied and woken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"
#include "engine/core/FieldSampler.h"
#include "engine/core/TypeRegistry.h"

namespace test {

using ::testing::ElementsAre;

// Says when it wakes and when the engine readies a copy of it, and what its reference led to then.
class PreparedProbe : public eng::Component {
public:
    // Shared by all probes and not emptied by itself: a test has to clear it before the step it
    // wants to look at.
    static inline std::vector<std::string> journal;
    void Awake() override { journal.push_back("awake"); }
    void Prepare() {
        journal.push_back("prepared");
        // Keeps the raw pointer as it was at this moment, so a test can tell whether the
        // references already led into the copy when Prepare ran.
        targetWhenPrepared = target.Get();
    }
    eng::Handle<eng::GameObject> target;
    eng::GameObject* targetWhenPrepared = nullptr;
};

// Registers Prepare as the function that the engine calls on a copy.
MUD_COMPONENT(PreparedProbe) { t.Field("target", &PreparedProbe::target).Prepared(&PreparedProbe::Prepare); }

class TemplateTest : public CoreTest {
protected:
    eng::Template turret = engine().assets().LoadTemplate("tests/turret");

    // Works on a copy and on the prototype alike. The child must exist, as the result of Find is
    // used unchecked.
    static eng::GameObject& Barrel(eng::GameObject& turretCopy) {
        return turretCopy.transform().Find("Barrel")->gameObject();
    }
};

TEST_F(TemplateTest, EachCopyRefersToItsOwnPartsAndTheTemplateStaysOutOfTheScene) {
    eng::GameObject& first = engine().Instantiate(turret);
    eng::GameObject& second = engine().Instantiate(turret);
    // Each copy is compared with its own parts, so a second copy still pointing into the first, or
    // into the template, fails here.
    for (eng::GameObject* copy : {&first, &second}) {
        const auto* sampler = copy->GetComponent<FieldSampler>();
        EXPECT_EQ(sampler->count, 7);
        EXPECT_EQ(sampler->target.Get(), &Barrel(*copy));
        EXPECT_EQ(sampler->probe.Get(), Barrel(*copy).GetComponent<LifecycleProbe>());
        EXPECT_THAT(sampler->links, ElementsAre(copy, &Barrel(*copy)));
        EXPECT_EQ(Barrel(*copy).GetComponent<LifecycleProbe>()->label, "barrel");
    }
    // Only the two copies are roots; the prototype must not show up among the scene's objects.
    EXPECT_THAT(engine().roots(), ElementsAre(&first, &second));
    eng::GameObject& prototype = *turret.root;
    EXPECT_FALSE(prototype.activeInHierarchy());
    EXPECT_EQ(prototype.GetComponent<FieldSampler>()->target.Get(), &Barrel(prototype));
    // One Awake for the barrel of each copy. A third would mean that the prototype had woken too.
    EXPECT_THAT(LifecycleProbe::Only({"Awake"}), ElementsAre("barrel.Awake", "barrel.Awake"))
        << "the prototype itself is never created";
}

TEST_F(TemplateTest, CopyingASceneObjectRemapsReferencesInsideItAndLeavesOutsideOnesAlone) {
    eng::GameObject& outside = engine().CreateObject("Outside");
    eng::GameObject& original = engine().Instantiate(turret);
    // This reference now leads out of the tree that gets copied, while `probe` and `links` still
    // lead into it.
    original.GetComponent<FieldSampler>()->target = &outside;
    original.GetComponent<FieldSampler>()->title = "changed in play";

    eng::GameObject& copy = engine().Instantiate(original);
    const auto* sampler = copy.GetComponent<FieldSampler>();
    EXPECT_EQ(sampler->target.Get(), &outside);
    EXPECT_EQ(sampler->title, "changed in play") << "a copy takes the values the original has now";
    EXPECT_EQ(sampler->probe.Get(), Barrel(copy).GetComponent<LifecycleProbe>());
    EXPECT_THAT(sampler->links, ElementsAre(&copy, &Barrel(copy)));
}

TEST_F(TemplateTest, ACopyKeepsTheOriginalsStateAndTakesTheGivenPlacement) {
    eng::GameObject& original = engine().Instantiate(turret);
    original.SetTag("Wall");
    original.SetLayer(9);
    original.SetStatic(true);
    original.transform().SetLocalScale({2, 2, 2});
    // Only the child is switched off, and activeSelf below reads the child's own flag, so the
    // root's state has no part in it.
    Barrel(original).SetActive(false);
    original.GetComponent<FieldSampler>()->SetEnabled(false);

    eng::GameObject& copy = engine().Instantiate(original);
    EXPECT_EQ(copy.tag(), "Wall");
    EXPECT_EQ(copy.layer(), 9);
    EXPECT_TRUE(copy.isStatic());
    EXPECT_EQ(copy.transform().localScale(), eng::Vec3(2, 2, 2));
    EXPECT_FALSE(Barrel(copy).activeSelf());
    EXPECT_FALSE(copy.GetComponent<FieldSampler>()->enabled());

    eng::GameObject& board = engine().CreateObject("Board");
    board.transform().SetPosition({10, 0, 0});
    eng::GameObject& placed = engine().Instantiate(turret, {3, 0, 4}, eng::QuatFromEuler({0, 90, 0}), &board.transform());
    EXPECT_EQ(placed.transform().parent(), &board.transform());
    EXPECT_EQ(board.transform().childCount(), 1);
    EXPECT_TRUE(eng::SamePosition(placed.transform().position(), {3, 0, 4})) << "the position is in the world";
    // The board is neither turned nor scaled, so the local position is just the difference: 3 - 10
    // = -7.
    EXPECT_TRUE(eng::SamePosition(placed.transform().localPosition(), {-7, 0, 4}));
}

TEST_F(TemplateTest, ACopyIsReadiedOnceWithItsReferencesInsideItBeforeItWakes) {
    eng::GameObject& original = engine().CreateObject("Original");
    eng::GameObject& part = engine().CreateObject("Part", &original.transform());
    // The object is active, so the probe wakes as soon as it is added, before its target is set.
    original.AddComponent<PreparedProbe>().target = &part;
    EXPECT_THAT(PreparedProbe::journal, ElementsAre("awake")) << "only copies are readied";
    for (bool active : {true, false}) {
        // The switch comes before the clearing, so whatever it may write to the journal is not
        // counted for the copy.
        original.SetActive(active);
        PreparedProbe::journal.clear();
        eng::GameObject& copy = engine().Instantiate(original);
        // The original was never readied and its target is its own Part. The copy's Part here
        // means that references were redirected before Prepare was called.
        EXPECT_EQ(copy.GetComponent<PreparedProbe>()->targetWhenPrepared, &copy.transform().Find("Part")->gameObject());
        if (active)
            EXPECT_THAT(PreparedProbe::journal, ElementsAre("prepared", "awake"));
        else
            EXPECT_THAT(PreparedProbe::journal, ElementsAre("prepared")) << "an inactive copy is readied all the same";
    }
}

} // namespace test
