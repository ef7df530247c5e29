// A scene is built from its files once per run and kept, so a reload (a restart after a death)
// copies what that built, and every level sharing a base parses nothing again. Content does not
// change while the game runs: a file edited on disk is seen by the next run, not by the next load.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/CoreTest.h"
#include "engine/core/FieldSampler.h"
#include "engine/io/TempDir.h"

namespace test {
namespace {

using ::testing::HasSubstr;

std::string PathOf(const eng::GameObject* object) {
    if (!object) return "none";
    std::string path = object->name();
    for (const eng::Transform* t = object->transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

void Describe(const eng::GameObject& object, std::ostream& out) {
    const eng::Vec3 p = object.transform().localPosition();
    out << PathOf(&object) << " tag=" << object.tag() << " layer=" << object.layer()
        << " active=" << object.activeSelf() << " at=" << p.x << "," << p.y << "," << p.z;
    if (const auto* probe = object.GetComponent<LifecycleProbe>()) out << " probe=" << probe->label;
    if (const auto* s = object.GetComponent<FieldSampler>()) {
        out << " sampler=" << s->title << "," << s->count << " target=" << PathOf(s->target.Get())
            << " probeOf=" << (s->probe ? PathOf(&s->probe->gameObject()) : "none");
    }
    out << "\n";
    for (const eng::Transform* child : object.transform().children()) Describe(child->gameObject(), out);
}

// Every object of the running scene and what its scene file set on it.
std::string Snapshot(eng::Engine& engine) {
    std::ostringstream out;
    for (const eng::GameObject* root : engine.roots()) Describe(*root, out);
    return out.str();
}

void LoadOrFail(eng::HeadlessRunner& runner, const std::string& scene) {
    const auto error = runner.LoadScene(scene);
    ASSERT_FALSE(error) << *error;
}

// "level" overrides and removes objects of "base"; "turrets" copies templates and overrides
// their children. None of that may leak into the file kept for the next load.
TEST(SceneReload, ASceneLoadedAgainGivesTheObjectsOfItsFirstLoad) {
    const char* const scenes[] = {"level", "base", "turrets"};
    std::map<std::string, std::string> firstLoads;
    for (const char* scene : scenes) {
        eng::HeadlessRunner fresh(CoreContent());
        LoadOrFail(fresh, scene);
        firstLoads[scene] = Snapshot(fresh.engine());
    }
    EXPECT_THAT(firstLoads["base"], HasSubstr("Canvas/Hud/Old")) << "the base keeps what the level removes";

    eng::HeadlessRunner runner(CoreContent());
    for (int round = 0; round < 2; ++round) {
        for (const char* scene : scenes) {
            SCOPED_TRACE(std::string(scene) + " in round " + std::to_string(round));
            LoadOrFail(runner, scene);
            EXPECT_EQ(Snapshot(runner.engine()), firstLoads[scene]);
        }
    }
}

// What play does to a loaded scene (fields, places, objects switched off or destroyed) is its own:
// the next load starts from the files again, and its references lead to its own objects.
TEST(SceneReload, PlayChangesNothingOfTheNextLoad) {
    eng::HeadlessRunner runner(CoreContent());
    LoadOrFail(runner, "level");
    const std::string first = Snapshot(runner.engine());
    eng::Engine& engine = runner.engine();
    auto* sampler = engine.Find("Level")->GetComponent<FieldSampler>();
    ASSERT_TRUE(sampler && sampler->target);
    sampler->title = "changed";
    sampler->count = 99;
    sampler->target->transform().SetLocalPosition({7, 7, 7});
    sampler->target->SetActive(false);
    engine.Destroy(engine.Find("Managers"));
    runner.RunFrame();

    LoadOrFail(runner, "level");
    EXPECT_EQ(Snapshot(engine), first);
    const auto* again = engine.Find("Level")->GetComponent<FieldSampler>();
    ASSERT_TRUE(again && again->target && again->probe);
    EXPECT_EQ(again->target.Get(), engine.Find("Canvas/Hud/txCoin")) << "the target is the scene's own object";
    EXPECT_EQ(&again->probe->gameObject(), engine.Find("Managers"));
}

TEST(SceneReload, AFileChangedOnDiskDuringARunIsSeenByTheNextRun) {
    TempDir content;
    std::filesystem::create_directories(content / "scenes");
    TempDir::WriteFile(content / "scenes/board.json", R"({"objects": [{"name": "First"}]})");
    {
        eng::HeadlessRunner runner(content.Path());
        LoadOrFail(runner, "board");
        TempDir::WriteFile(content / "scenes/board.json", R"({"objects": [{"name": "Second"}]})");
        LoadOrFail(runner, "board");
        EXPECT_EQ(Snapshot(runner.engine()), "First tag=Untagged layer=0 active=1 at=0,0,0\n");
    }
    eng::HeadlessRunner nextRun(content.Path());
    LoadOrFail(nextRun, "board");
    EXPECT_EQ(Snapshot(nextRun.engine()), "Second tag=Untagged layer=0 active=1 at=0,0,0\n");
}

TEST(SceneReload, AFileThatIsNoJsonFailsAlikeOnEveryLoad) {
    TempDir content;
    std::filesystem::create_directories(content / "scenes");
    TempDir::WriteFile(content / "scenes/broken.json", R"({"objects": [)");
    eng::HeadlessRunner runner(content.Path());
    const auto first = runner.LoadScene("broken");
    ASSERT_TRUE(first);
    EXPECT_THAT(*first, HasSubstr("not valid JSON"));
    EXPECT_EQ(runner.LoadScene("broken"), first);
}

} // namespace
} // namespace test
