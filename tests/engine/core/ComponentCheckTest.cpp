// A component type's check runs once its object is complete: after the scene built it with every
// override and reference, and on demand for objects a level completes later. Templates are parts
// and are judged where they are used.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"
#include "engine/io/TempDir.h"

namespace test {

// Must name a partner once its object is complete.
class PairedSampler : public eng::Component {
public:
    eng::Handle<eng::GameObject> partner;
};

namespace {

void CheckPartner(const PairedSampler& sampler, eng::LoadContext& ctx) {
    if (!sampler.partner) ctx.FailAt("partner", "needs a partner");
}

} // namespace

MUD_COMPONENT(PairedSampler) { t.Field("partner", &PairedSampler::partner).Checked(CheckPartner); }

namespace {

using ::testing::HasSubstr;

class LogLines : public eng::LogSink {
public:
    LogLines() { eng::Log::AddObserver(this); }
    ~LogLines() override { eng::Log::RemoveObserver(this); }
    void Receive(const eng::LogLine& line) override {
        if (line.level == eng::LogLevel::Error) errors.push_back(line.text);
    }
    std::vector<std::string> errors;
};

class ComponentCheck : public ::testing::Test {
protected:
    static std::filesystem::path WithScenes(const TempDir& dir) {
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
        const std::pair<const char*, const char*> files[] = {
            {"scenes/base.json", R"({"objects": [{"name": "Pair", "components": {"PairedSampler": {}}}]})"},
            // The base leaves the partner to the scene, which names an object it builds later.
            {"scenes/complete.json", R"({"base": "base", "objects": [
                {"name": "Pair", "override": true, "components": {"PairedSampler": {"partner": "Other"}}},
                {"name": "Other"}]})"},
            {"scenes/incomplete.json", R"({"base": "base"})"},
            {"templates/pair.json", R"({"name": "Pair", "children": [{"name": "Half", "components": {"PairedSampler": {}}}]})"},
            {"scenes/copied.json", R"({"objects": [{"name": "Holder", "children": [{"name": "Copy", "template": "pair"}]}]})"},
            {"scenes/copiedAndPaired.json", R"({"objects": [{"name": "Copy", "template": "pair", "children": [
                {"name": "Half", "override": true, "components": {"PairedSampler": {"partner": "."}}}]}]})"},
        };
        for (const auto& [path, text] : files) TempDir::WriteFile(dir / path, text);
        return dir.Path();
    }

    std::string LoadFails(const std::string& scene) {
        const std::optional<std::string> error = runner.LoadScene(scene);
        EXPECT_TRUE(error) << scene << " loaded";
        return error.value_or("");
    }

    TempDir content;
    eng::HeadlessRunner runner{WithScenes(content)};
};

TEST_F(ComponentCheck, SeesTheObjectWithEveryOverrideAndReference) {
    ASSERT_FALSE(runner.LoadScene("complete"));
    const eng::GameObject* pair = runner.engine().Find("Pair");
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->GetComponent<PairedSampler>()->partner.Get(), runner.engine().Find("Other"));
}

TEST_F(ComponentCheck, AFailureStopsTheLoadNamingTheSceneTheObjectAndTheField) {
    ASSERT_FALSE(runner.LoadScene("complete"));
    EXPECT_EQ(LoadFails("incomplete"), "scenes/incomplete.json: object 'Pair': key 'PairedSampler.partner': needs a partner");
    EXPECT_EQ(runner.engine().scenes().activeSceneName(), "complete") << "the running scene goes on";
    EXPECT_TRUE(runner.engine().Find("Other"));
}

TEST_F(ComponentCheck, TemplatesAreJudgedWhereTheyAreUsed) {
    EXPECT_THAT(LoadFails("copied"), HasSubstr("scenes/copied.json: object 'Holder/Copy/Half': key 'PairedSampler.partner'"));
    EXPECT_FALSE(runner.LoadScene("copiedAndPaired")) << "the template itself is a part, never checked alone";
}

TEST_F(ComponentCheck, ObjectsCompletedLaterAreCheckedOnDemandUnderTheNameGivenThem) {
    eng::GameObject& tile = runner.engine().CreateObject("Tile");
    eng::GameObject& half = runner.engine().CreateObject("Half", &tile.transform());
    PairedSampler& sampler = half.AddComponent<PairedSampler>();
    try {
        eng::SceneLoader::CheckObjects(runner.engine(), "cells.json", tile, "@2,3");
        FAIL() << "an object without its partner passed";
    } catch (const eng::LoadError& e) {
        EXPECT_STREQ(e.what(), "cells.json: object '@2,3/Half': key 'PairedSampler.partner': needs a partner");
        EXPECT_EQ(e.object(), "@2,3/Half");
    }
    sampler.partner = &tile;
    EXPECT_NO_THROW(eng::SceneLoader::CheckObjects(runner.engine(), "cells.json", tile, "@2,3"));
}

// What a start step finds broken in the scene's content fails the scene's load, too late to keep
// the scene before it: it is logged and kept until the next load that succeeds.
TEST_F(ComponentCheck, AFailureFoundAtStartIsTheScenesLoadError) {
    ASSERT_FALSE(runner.LoadScene("complete"));
    LogLines log;
    runner.engine().scenes().FailStart("levels/1.objects.json: object '@1,1': key 'Portal.broPortal': unpaired");
    EXPECT_EQ(runner.engine().scenes().lastError(), "levels/1.objects.json: object '@1,1': key 'Portal.broPortal': unpaired");
    EXPECT_THAT(log.errors, ::testing::ElementsAre(HasSubstr("scene load failed: levels/1.objects.json")));
    ASSERT_FALSE(runner.LoadScene("complete"));
    EXPECT_EQ(runner.engine().scenes().lastError(), "");
}

} // namespace
} // namespace test
