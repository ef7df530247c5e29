/*
 * Checks the engine's lookups against a scene named "lookup": objects by name, path and tag,
 * components by type on an object, its children and its parents, and children by index. The
 * fixture loads the scene for each test, and its own path walk, which ignores whether objects are
 * active, supplies the objects the results are compared with. Searches by name and tag skip
 * whatever is inactive or under an inactive parent, while FindAtPath and the component searches
 * passed true see it too. Tests activate, add and reparent objects as they go, so the order of
 * steps inside a test matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/CoreTest.h"
#include "engine/core/FieldSampler.h"
#include "engine/core/TypeRegistry.h"

namespace test {

// A registered kind of probe: lookups of registered types keep their answer per type.
class QuietProbe : public LifecycleProbe {};

} // namespace test

using test::QuietProbe;
// The macro is used at global scope with the bare type name, so the using-declaration above has to
// come first.
MUD_COMPONENT(QuietProbe) {}

namespace test {

using ::testing::ElementsAre;

class LookupTest : public CoreTest {
protected:
    LookupTest() { Load("lookup"); }

    // By path from the roots, whatever the activity; null for "".
    eng::GameObject* At(const std::string& path) {
        // The case tables write "" for a lookup that must fail, and null here is what such a
        // lookup returns.
        if (path.empty()) return nullptr;
        const size_t slash = path.find('/');
        for (eng::GameObject* root : engine().roots()) {
            // For "World/Hidden/Deep" the root must be called "World", and "Hidden/Deep" is left
            // to Transform::Find. Without a slash, substr takes the whole path.
            if (root->name() != path.substr(0, slash)) continue;
            if (slash == std::string::npos) return root;
            // A miss goes on to the next root instead of ending the walk, so a second root of the
            // same name still gets its turn.
            if (eng::Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
        }
        return nullptr;
    }
};

struct FindCase {
    const char* query;
    const char* found; // path of the object found, "" for none
};

TEST_F(LookupTest, FindByNameOrPathSeesActiveObjectsOnly) {
    const FindCase cases[] = {
        {"World", "World"},
        {"Coin", "World/Coin"}, // the first in scene order, depth first
        {"World/Coin", "World/Coin"},
        {"/World", "World"},
        {"Hidden", ""},  // inactive itself
        {"Deep", ""},    // active itself, under an inactive parent
        {"World/Hidden/Deep", ""},
        {"Nowhere", ""},
        {"World/Nowhere", ""},
    };
    for (const FindCase& c : cases) EXPECT_EQ(engine().Find(c.query), At(c.found)) << c.query;

    // Switching on the parent is enough for Deep, which was active itself all along.
    At("World/Hidden")->SetActive(true);
    EXPECT_EQ(engine().Find("Deep"), At("World/Hidden/Deep"));
    EXPECT_EQ(engine().Find("World/Hidden/Deep"), At("World/Hidden/Deep"));
}

TEST_F(LookupTest, FindAtPathSeesHiddenObjectsToo) {
    const FindCase cases[] = {
        {"World", "World"},    {"World/Hidden", "World/Hidden"}, {"World/Hidden/Deep", "World/Hidden/Deep"},
        {"Deep", ""}, // a path, not a name
        {"World/Nowhere", ""},
    };
    for (const FindCase& c : cases) EXPECT_EQ(engine().FindAtPath(c.query), At(c.found)) << c.query;
}

TEST_F(LookupTest, TagLookupsSeeActiveObjectsOnly) {
    EXPECT_EQ(engine().FindWithTag("Coin"), At("World/Coin"));
    EXPECT_THAT(engine().FindGameObjectsWithTag("Coin"), ElementsAre(At("World/Coin"), At("Coin")));
    EXPECT_EQ(engine().FindWithTag("Untagged"), nullptr) << "every object here has a tag";
    At("World/Hidden")->SetActive(true);
    // World/Hidden carries the tag as well and comes before World/Coin in scene order, so it takes
    // over as the first match once active.
    EXPECT_EQ(engine().FindWithTag("Coin"), At("World/Hidden"));
    EXPECT_EQ(engine().FindGameObjectsWithTag("Coin").size(), 4u);
}

// Has no MUD_COMPONENT, unlike QuietProbe, so it covers lookups of a type that is not registered
// here.
class LoudProbe : public LifecycleProbe {};

TEST_F(LookupTest, ComponentsOnSelfChildrenAndParents) {
    eng::GameObject& world = *At("World");
    EXPECT_EQ(world.GetComponentInChildren<LifecycleProbe>(), nullptr) << "Deep is under an inactive object";
    EXPECT_EQ(world.GetComponentInChildren<LifecycleProbe>(true), At("World/Hidden/Deep")->GetComponent<LifecycleProbe>());
    EXPECT_EQ(world.GetComponentInChildren<FieldSampler>(), At("World/Coin")->GetComponent<FieldSampler>());
    EXPECT_EQ(engine().FindObjectOfType<FieldSampler>(), At("World/Coin")->GetComponent<FieldSampler>());
    EXPECT_EQ(engine().FindObjectOfType<LifecycleProbe>(), nullptr);
    EXPECT_EQ(engine().FindObjectsOfType<LifecycleProbe>(true).size(), 1u);

    eng::GameObject& deep = *At("World/Hidden/Deep");
    // Null before the sampler is added to World shows that the hit two lines on can only be the
    // new one. The inactive object in between does not stop the search upwards.
    EXPECT_EQ(deep.GetComponentInParent<FieldSampler>(), nullptr);
    auto& onWorld = world.AddComponent<FieldSampler>();
    EXPECT_EQ(deep.GetComponentInParent<FieldSampler>(), &onWorld) << "found on the grandparent";
    EXPECT_EQ(deep.GetComponentInParent<LifecycleProbe>(), deep.GetComponent<LifecycleProbe>()) << "self first";

    // Base classes match, and several of a type come in the order they were added.
    LoudProbe& loud = deep.AddComponent<LoudProbe>();
    EXPECT_THAT(deep.GetComponents<LifecycleProbe>(), ElementsAre(deep.GetComponent<LifecycleProbe>(), &loud));
    EXPECT_EQ(deep.GetComponent<LoudProbe>(), &loud);
    // Into a list the caller keeps: what it held before goes.
    std::vector<LifecycleProbe*> kept{nullptr, nullptr, nullptr};
    // Appending to the three nulls would leave five entries and overwriting in place would leave
    // three, so only a list that is replaced gives the two expected.
    deep.GetComponents(kept);
    EXPECT_THAT(kept, ElementsAre(deep.GetComponent<LifecycleProbe>(), &loud));
}

TEST_F(LookupTest, ARegisteredTypeIsFoundAsItselfAndItsBasesOnly) {
    eng::GameObject& plain = *At("World/Hidden/Deep"); // a LifecycleProbe
    eng::GameObject& quiet = *At("Coin");
    // The sampler goes on before the probe because asking for eng::Component below must return the
    // one added first.
    quiet.AddComponent<FieldSampler>();
    QuietProbe& probe = quiet.AddComponent<QuietProbe>();
    // Asked in turns, so that an answer kept for one type or one question cannot serve another.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(quiet.GetComponent<LifecycleProbe>(), &probe) << "by its base";
        EXPECT_EQ(quiet.GetComponent<QuietProbe>(), &probe);
        EXPECT_EQ(quiet.GetComponent<eng::Component>(), quiet.GetComponent<FieldSampler>()) << "the first of all";
        EXPECT_EQ(plain.GetComponent<QuietProbe>(), nullptr) << "a base is not its kind";
        EXPECT_EQ(plain.GetComponent<FieldSampler>(), nullptr);
        EXPECT_NE(plain.GetComponent<LifecycleProbe>(), nullptr);
    }
    EXPECT_THAT(engine().FindObjectsOfType<LifecycleProbe>(true),
                ElementsAre(plain.GetComponent<LifecycleProbe>(), &probe));
}

TEST_F(LookupTest, ChildrenByIndexIncludeThoseParentedInPlay) {
    eng::GameObject& world = *At("World");
    eng::Transform& coin = At("Coin")->transform();
    EXPECT_EQ(world.transform().childCount(), 2);
    coin.SetParent(&world.transform());
    EXPECT_EQ(world.transform().childCount(), 3);
    // A newly parented child goes to the end, so among three children it has index 2. Indices 3
    // and -1 lie just outside the range and give null.
    EXPECT_EQ(world.transform().GetChild(2), &coin);
    EXPECT_EQ(world.transform().GetChild(3), nullptr);
    EXPECT_EQ(world.transform().GetChild(-1), nullptr);
    EXPECT_THAT(engine().roots(), ElementsAre(&world));

    // A null parent makes the object a root again, placed after the roots already there.
    coin.SetParent(nullptr);
    EXPECT_EQ(world.transform().childCount(), 2);
    EXPECT_THAT(engine().roots(), ElementsAre(&world, &coin.gameObject()));
}

} // namespace test
