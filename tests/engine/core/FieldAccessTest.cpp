// Fields registered through an accessor (array elements named one by one) and flag lists.
#include <array>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"

namespace {

struct SlotHolder : eng::Component {
    std::array<int, 2> slots{};
    std::array<eng::Handle<eng::GameObject>, 2> targets;
    std::vector<bool> flags;
};

} // namespace

MUD_COMPONENT_NAMED(SlotHolder, "FieldAccessTestSlotHolder") {
    t.FieldAt("first", [](SlotHolder& h) -> int& { return h.slots[0]; })
        .FieldAt("second", [](SlotHolder& h) -> int& { return h.slots[1]; })
        .FieldAt("firstTarget", [](SlotHolder& h) -> eng::Handle<eng::GameObject>& { return h.targets[0]; })
        .Field("flags", &SlotHolder::flags);
}

namespace {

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
    eng::SceneLoader::LoadFields(HolderType(), &holder, eng::Json{{"second", 7}, {"first", 3}}, ctx);
    EXPECT_EQ(holder.slots[0], 3);
    EXPECT_EQ(holder.slots[1], 7);
}

TEST(FieldAccess, FlagListsLoadAndRejectNonFlags) {
    SlotHolder holder;
    FieldsOnlyContext ctx;
    eng::SceneLoader::LoadFields(HolderType(), &holder, eng::Json{{"flags", {true, false, true}}}, ctx);
    EXPECT_EQ(holder.flags, (std::vector<bool>{true, false, true}));
    EXPECT_THROW(eng::SceneLoader::LoadFields(HolderType(), &holder, eng::Json{{"flags", {1, 0}}}, ctx),
                 eng::LoadError);
}

TEST(FieldAccess, CopiesRemapReferencesHeldThroughAccessors) {
    eng::Engine engine;
    eng::GameObject& original = engine.CreateObject("Holder");
    eng::GameObject& child = engine.CreateObject("Child", &original.transform());
    auto& holder = original.AddComponent<SlotHolder>();
    holder.targets[0] = &child;

    eng::GameObject& copy = engine.Instantiate(original);
    eng::GameObject* copiedChild = &copy.transform().GetChild(0)->gameObject();
    EXPECT_EQ(copy.GetComponent<SlotHolder>()->targets[0].Get(), copiedChild);
}

} // namespace
