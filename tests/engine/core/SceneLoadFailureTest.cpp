// A scene that fails to build changes nothing: the running scene, with its managers and its way
// out, goes on, and whoever asked for the load hears why it failed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/LifecycleProbe.h"
#include "engine/device/LogCapture.h"
#include "engine/io/TempDir.h"

namespace test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One way of requesting a scene. The ways differ in when the load runs and where its error turns
// up, and ask hides both, so a single test body serves them all.
struct Asking {
    const char* how;
    // Asks for the scene and runs frames until the load has been tried; the error it reports.
    std::function<std::string(eng::HeadlessRunner&, const std::string&)> ask;
};

const Asking Askings[] = {
    {"at once", [](eng::HeadlessRunner& runner, const std::string& scene) { return runner.LoadScene(scene).value_or(""); }},
    {"at the end of the frame",
     [](eng::HeadlessRunner& runner, const std::string& scene) {
         // This only files the request. The frame that follows carries it out, so lastError is
         // read after it and not before.
         runner.engine().scenes().LoadScene(scene);
         runner.RunFrame();
         return runner.engine().scenes().lastError();
     }},
    {"in the background",
     [](eng::HeadlessRunner& runner, const std::string& scene) {
         const std::shared_ptr<eng::AsyncOperation> op = runner.engine().scenes().LoadSceneAsync(scene);
         // The limit of 10 frames turns a load that never finishes into a failure instead of a
         // hang. A failed load still counts as done, with full progress, and is not marked
         // dropped, since it was really tried.
         EXPECT_TRUE(runner.RunUntil([&] { return op->isDone; }, 10));
         EXPECT_FALSE(op->dropped);
         EXPECT_FLOAT_EQ(op->progress, 1);
         return op->error;
     }},
};

TEST(SceneLoadFailure, LeavesTheRunningSceneAsItWasAndTellsTheCallerWhy) {
    TempDir content;
    std::filesystem::create_directories(content / "scenes");
    TempDir::WriteFile(content / "scenes/running.json",
                       R"({"objects": [{"name": "Manager", "components": {"LifecycleProbe": {"label": "manager"}}}]})");
    // Hud is valid and comes before the faulty Coin, so a loader that added objects as it read
    // them would leave Hud behind and the count of roots would show it.
    TempDir::WriteFile(content / "scenes/broken.json", R"({"objects": [{"name": "Hud"}, {"name": "Coin", "components": {"Nonexistent": {}}}]})");
    eng::HeadlessRunner runner(content.Path());
    ASSERT_FALSE(runner.LoadScene("running"));
    // All ways run on the same engine without reloading, so each one also starts from what the
    // failure before it left.
    for (const Asking& asking : Askings) {
        SCOPED_TRACE(asking.how);
        // Lets the manager get through its first frame before the journal is cleared.
        runner.RunFrame();
        LifecycleProbe::journal.clear();
        eng::LogCapture log;
        const std::string error = asking.ask(runner, "broken");
        EXPECT_THAT(error, HasSubstr("Nonexistent"));
        EXPECT_EQ(runner.engine().scenes().lastError(), error);
        EXPECT_TRUE(log.Contains(eng::LogLevel::Error, error));

        EXPECT_EQ(runner.engine().scenes().activeSceneName(), "running");
        EXPECT_EQ(runner.engine().roots().size(), 1u) << "nothing of the broken scene entered";
        ASSERT_NE(runner.engine().Find("Manager"), nullptr);
        EXPECT_THAT(LifecycleProbe::Only({"OnDisable", "OnDestroy"}), IsEmpty());
        // Cleared again so that exactly one Update is expected from one frame: none would mean the
        // manager had stopped, two that it had been doubled.
        LifecycleProbe::journal.clear();
        runner.RunFrame();
        EXPECT_THAT(LifecycleProbe::Only({"Update"}), ::testing::ElementsAre("manager.Update"));
    }
    ASSERT_FALSE(runner.LoadScene("running"));
    EXPECT_EQ(runner.engine().scenes().lastError(), "") << "a load that succeeds clears the failure";
}

} // namespace
} // namespace test
