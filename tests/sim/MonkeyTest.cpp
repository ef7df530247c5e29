// A careless player on every scene the game ships: nothing it does breaks a promise of the game
// or logs an error. A few thousand frames here; ./dev soak sets MUD_MONKEY_FRAMES to a million
// under the sanitizers.
#include "SimTest.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "tools/sim/Monkey.h"
#include "tools/sim/ScratchDir.h"

namespace test {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

long FramesAsked() {
    const char* frames = std::getenv("MUD_MONKEY_FRAMES");
    return frames && *frames ? std::atol(frames) : 3000;
}

TEST(MonkeyTest, EveryShippedSceneHoldsUnderRandomPlay) {
    sim::ScratchDir data;
    const long frames = FramesAsked();
    const sim::MonkeyReport report = sim::RunMonkey({Content(), data.path(), 20261225, frames});
    std::vector<std::string> shipped;
    for (const fs::directory_entry& file : fs::directory_iterator(Content() / "scenes"))
        if (file.path().extension() == ".json") shipped.push_back(file.path().stem().string());
    ASSERT_FALSE(shipped.empty());
    EXPECT_THAT(report.scenesVisited, ::testing::IsSupersetOf(shipped)) << "every scene of the content is played";
    EXPECT_GE(report.frames, frames); // the last action plays to its end
    EXPECT_GT(report.swipes, 0);
    EXPECT_GT(report.taps, 0);
    EXPECT_GT(report.pauses, 0);
    EXPECT_THAT(report.faults, ::testing::IsEmpty());
    std::printf("monkey: %ld frames, %d swipes, %d taps, %d pauses, %d scene changes\n", report.frames,
                report.swipes, report.taps, report.pauses, report.sceneChanges);
}

// The monkey itself: a scene of the build list that cannot be built is a fault it reports, and
// the scenes after it are still played.
TEST(MonkeyTest, ASceneThatCannotBeBuiltIsAFault) {
    sim::ScratchDir content;
    fs::copy(Content(), content.path(), fs::copy_options::recursive);
    std::ofstream(content.path() / "scenes" / "FasesOficiais - 1B.json") << "{\"objects\": [";
    std::ofstream(content.path() / "build.json") << R"({"scenes": ["FasesOficiais - 1B", "FasesOficiais - 1A"]})";
    sim::ScratchDir data;
    const sim::MonkeyReport report = sim::RunMonkey({content.path(), data.path(), 7, 200});
    ASSERT_FALSE(report.faults.empty());
    EXPECT_THAT(report.faults.front(), HasSubstr("FasesOficiais - 1B"));
    EXPECT_THAT(report.scenesVisited, ::testing::Contains("FasesOficiais - 1A"));
    EXPECT_GT(report.swipes, 0);
}

} // namespace
} // namespace test
