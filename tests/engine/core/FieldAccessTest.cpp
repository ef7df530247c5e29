// Fields registered through an accessor (array elements named one by one) and flag lists.
#include <array>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/LoadError.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/TempDir.h"

namespace {

// Holds fields that need care in loading and copying: array elements, which have no member pointer
// of their own, and a list of flags.
struct SlotHolder : eng::Component {
    std::array<int, 2> slots{};
    std::array<eng::Handle<eng::GameObject>, 2> targets;
    // A vector<bool> packs its elements and can't hand out a bool&, so it can't be filled through
    // element references like other vectors.
    std::vector<bool> flags;
};

// A pair whose first value must not exceed the second; it starts out of order, so only a check that
// waits for the whole file passes.
struct Range : eng::Component {
    int low = 10;
    int high = 0;
};

// Equal values pass. The failure itself names no key; the loader adds the one the check was
// registered with.
void CheckOrdered(Range& range, eng::LoadContext& ctx) {
    if (range.low > range.high) ctx.Fail("low is above high");
}

} // namespace

MUD_COMPONENT_NAMED(Range, "FieldAccessTestRange") {
    // The check hangs on "high", so a failure is reported under that key even when "low" holds the
    // offending value.
    t.Field("high", &Range::high, CheckOrdered).Field("low", &Range::low);
}

MUD_COMPONENT_NAMED(SlotHolder, "FieldAccessTestSlotHolder") {
    // The return type must be spelled out as a reference: a plain lambda would return a copy of
    // the element, and nothing could be stored through it.
    t.FieldAt("first", [](SlotHolder& h) -> int& { return h.slots[0]; })
        .FieldAt("second", [](SlotHolder& h) -> int& { return h.slots[1]; })
        .FieldAt("firstTarget", [](SlotHolder& h) -> eng::Handle<eng::GameObject>& { return h.targets[0]; })
        .Field("flags", &SlotHolder::flags);
}

namespace {

// Lets LoadFields run without an engine or content folder. Plain values never reach these
// overrides, so a call to one fails the load.
class FieldsOnlyContext final : public eng::LoadContext {
public:
    void Defer(std::function<void(LoadContext&)>) override { Fail("no references here"); }
    eng::GameObject* ResolveObject(const std::string&) override { Fail("no objects here"); }
    eng::Template LoadTemplate(const std::string&) override { Fail("no templates here"); }
    std::shared_ptr<void> LoadAsset(std::type_index, const std::string&) override { Fail("no assets here"); }
};

const eng::TypeInfo& HolderType() { return *eng::Registry::Find("FieldAccessTestSlotHolder"); }

TEST(FieldAccess, EachAccessorFieldLoadsItsOwnElement) {
    SlotHolder holder;
    FieldsOnlyContext ctx;
    // The two values differ, so an accessor that reached the wrong element would show.
    eng::SceneLoader::LoadFields(HolderType(), &holder, eng::Json{{"second", 7}, {"first", 3}}, ctx);
    EXPECT_EQ(holder.slots[0], 3);
    EXPECT_EQ(holder.slots[1], 7);
}

TEST(FieldAccess, FlagListsLoadAndRejectNonFlags) {
    SlotHolder holder;
    FieldsOnlyContext ctx;
    eng::SceneLoader::LoadFields(HolderType(), &holder, eng::Json{{"flags", {true, false, true}}}, ctx);
    EXPECT_EQ(holder.flags, (std::vector<bool>{true, false, true}));
    // The numbers 1 and 0 must be refused, not converted to true and false.
    EXPECT_THROW(eng::SceneLoader::LoadFields(HolderType(), &holder, eng::Json{{"flags", {1, 0}}}, ctx),
                 eng::LoadError);
}

TEST(FieldAccess, CopiesRemapReferencesHeldThroughAccessors) {
    eng::Engine engine;
    eng::GameObject& original = engine.CreateObject("Holder");
    eng::GameObject& child = engine.CreateObject("Child", &original.transform());
    auto& holder = original.AddComponent<SlotHolder>();
    // The reference points inside the copied tree, so the copy must refer to its own child and not
    // to the original's.
    holder.targets[0] = &child;

    eng::GameObject& copy = engine.Instantiate(original);
    eng::GameObject* copiedChild = &copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(copy.GetComponent<SlotHolder>()->targets[0].Get(), copiedChild);
}

// Checks run after the whole file is read: "low" is set by a later override, and the check sees it.
class FieldCheck : public ::testing::Test {
protected:
    void Write(const std::string& name, const std::string& json) {
        test::TempDir::WriteFile(dir / (name + ".json"), json);
    }
    std::vector<eng::GameObject*> Load(eng::Engine& engine) {
        return eng::SceneLoader::LoadScene(engine, dir.Path(), "scene");
    }
    test::TempDir dir;
};

TEST_F(FieldCheck, SeesValuesSetLaterInTheFile) {
    eng::Engine engine;
    // After the first entry low is still 10 and high is 5, which a check run at once would reject.
    // The override brings low to 2, and 2 .. 5 is in order.
    Write("scene", R"({"objects": [
        {"name": "R", "components": {"FieldAccessTestRange": {"high": 5}}},
        {"name": "R", "override": true, "components": {"FieldAccessTestRange": {"low": 2}}}]})");
    std::vector<eng::GameObject*> roots = Load(engine);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->GetComponent<Range>()->low, 2);
    // The loaded roots are not yet part of the engine's scene, so the test deletes them itself.
    engine.DeleteDetached(*roots[0]);
}

TEST_F(FieldCheck, FailureNamesTheFileTheObjectAndTheField) {
    eng::Engine engine;
    Write("scene", R"({"objects": [{"name": "R", "components": {"FieldAccessTestRange": {"high": 1, "low": 2}}}]})");
    try {
        Load(engine);
        // FAIL records the failure and returns from the test; it throws nothing that the handler
        // below could catch.
        FAIL() << "the check did not stop the load";
    } catch (const eng::LoadError& e) {
        EXPECT_EQ(e.file(), "scenes/scene.json");
        EXPECT_EQ(e.object(), "R");
        EXPECT_EQ(e.key(), "FieldAccessTestRange.high");
    }
}

} // namespace
