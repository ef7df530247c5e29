#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"
#include "engine/core/FieldSampler.h"

namespace test {

using ::testing::ElementsAre;

class TemplateTest : public CoreTest {
protected:
    eng::Template turret = engine().assets().LoadTemplate("tests/turret");

    static eng::GameObject& Barrel(eng::GameObject& turretCopy) {
        return turretCopy.transform().Find("Barrel")->gameObject();
    }
};

TEST_F(TemplateTest, EachCopyRefersToItsOwnPartsAndTheTemplateStaysOutOfTheScene) {
    eng::GameObject& first = engine().Instantiate(turret);
    eng::GameObject& second = engine().Instantiate(turret);
    for (eng::GameObject* copy : {&first, &second}) {
        const auto* sampler = copy->GetComponent<FieldSampler>();
        EXPECT_EQ(sampler->count, 7);
        EXPECT_EQ(sampler->target.Get(), &Barrel(*copy));
        EXPECT_EQ(sampler->probe.Get(), Barrel(*copy).GetComponent<LifecycleProbe>());
        EXPECT_THAT(sampler->links, ElementsAre(copy, &Barrel(*copy)));
        EXPECT_EQ(Barrel(*copy).GetComponent<LifecycleProbe>()->label, "barrel");
    }
    EXPECT_THAT(engine().roots(), ElementsAre(&first, &second));
    eng::GameObject& prototype = *turret.root;
    EXPECT_FALSE(prototype.activeInHierarchy());
    EXPECT_EQ(prototype.GetComponent<FieldSampler>()->target.Get(), &Barrel(prototype));
    EXPECT_THAT(LifecycleProbe::Only({"Awake"}), ElementsAre("barrel.Awake", "barrel.Awake"))
        << "the prototype itself is never created";
}

TEST_F(TemplateTest, CopyingASceneObjectRemapsReferencesInsideItAndLeavesOutsideOnesAlone) {
    eng::GameObject& outside = engine().CreateObject("Outside");
    eng::GameObject& original = engine().Instantiate(turret);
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
    EXPECT_TRUE(eng::SamePosition(placed.transform().localPosition(), {-7, 0, 4}));
}

} // namespace test
