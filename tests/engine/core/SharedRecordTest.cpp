// Shared records (the SO classes) are one instance per content file for the whole run: scene loads
// hand the same instance to every scene that names the file, with what earlier scenes wrote in it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/core/Record.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/TempDir.h"

namespace test {
namespace {

// The default of 0 differs from the 1 in the file, so a count of 6 later on (1 read, 5 added)
// proves that the file was read.
struct TallySO : eng::Record {
    int count = 0;
};
// Ties the JSON key to the member.
MUD_RECORD(TallySO) { t.Field("count", &TallySO::count); }

class TallyKeeper : public eng::Component {
public:
    std::shared_ptr<TallySO> tally;
};
MUD_COMPONENT(TallyKeeper) { t.Field("tally", &TallyKeeper::tally); }

TEST(SharedRecord, StaysOneInstanceAcrossSceneLoadsAndIsNeitherReloadedNorSaved) {
    TempDir content;
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::create_directories(content / "records");
    TempDir::WriteFile(content / "records/tally.json", R"({"count": 1})");
    // Both scenes name the record by the same path, and that is what should make them share it.
    for (const char* scene : {"first", "second"})
        TempDir::WriteFile(content / "scenes" / (std::string(scene) + ".json"),
                           R"({"objects": [{"name": "Keeper", "components": {"TallyKeeper": {"tally": "records/tally.json"}}}]})");
    eng::HeadlessRunner runner(content.Path());
    // Looks the keeper up afresh at each call, since every load replaces the scene's objects and a
    // stored pointer would dangle.
    auto keeper = [&] { return runner.engine().Find("Keeper")->GetComponent<TallyKeeper>(); };

    ASSERT_FALSE(runner.LoadScene("first"));
    const std::shared_ptr<TallySO> first = keeper()->tally;
    ASSERT_TRUE(first);
    first->count += 5;
    // One edit serves two checks: reading the file again would give a count of 100, and saving the
    // record would overwrite this text.
    const std::string edited = R"({"count": 100})";
    TempDir::WriteFile(content / "records/tally.json", edited);
    for (const char* scene : {"second", "first"}) {
        SCOPED_TRACE(scene);
        ASSERT_FALSE(runner.LoadScene(scene));
        runner.RunFrame();
        EXPECT_EQ(keeper()->tally, first);
        EXPECT_EQ(keeper()->tally->count, 6) << "kept from the scene before, not read again";
    }
    // Asks the engine's own scene system for the load this time, not the runner, and runs a frame
    // before looking at the result.
    runner.engine().scenes().LoadScene("second");
    runner.RunFrame();
    EXPECT_EQ(keeper()->tally->count, 6);
    EXPECT_EQ(TempDir::ReadFile(content / "records/tally.json"), edited) << "never saved";
}

} // namespace
} // namespace test
