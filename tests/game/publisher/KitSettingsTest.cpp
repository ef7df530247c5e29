// The stand-in kit's settings file in the content folder.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/device/LogCapture.h"
#include "engine/io/TempDir.h"
#include "game/publisher/StandInKit.h"

namespace test {
namespace {

using publisher::StandInKit;
using publisher::StandInKitSettings;

struct SettingsCase {
    const char* name;
    std::optional<std::string> file; // none: no settings file
    bool comesUp;
    // Null marks a good file, for which the log must stay empty.
    const char* faultyKey; // named by the error line of a faulty file
    bool videoReady;
    float videoSeconds; // how long a video asked for plays (0: none plays)
};

TEST(KitSettingsTest, TheFileSetsTheKitAndAFaultyOneNamesItsKeyAndKeepsTheKitDown) {
    const std::vector<SettingsCase> cases{
        {"no file", std::nullopt, true, nullptr, true, 5},
        {"no video", R"({"rewardedVideoReady": false})", true, nullptr, false, 0},
        {"short video", R"({"rewardedVideoSeconds": 2.5})", true, nullptr, true, 2.5f},
        {"not a flag", R"({"rewardedVideoReady": "no"})", false, "rewardedVideoReady", false, 0},
        {"misspelt key", R"({"rewardedVideoSecond": 2})", false, "rewardedVideoSecond", false, 0},
        {"negative length", R"({"rewardedVideoSeconds": -1})", false, "rewardedVideoSeconds", false, 0},
        {"not JSON", R"({"signInFails": )", false, "", false, 0},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir content;
        if (c.file) TempDir::WriteFile(content / StandInKitSettings::FileName, *c.file);
        // The file and the log capture must both be in place before the runner and the kit are
        // created, so that the settings are found and an error line from reading them is caught.
        eng::LogCapture log;
        eng::HeadlessRunner runner(content.Path());
        StandInKit& kit = StandInKit::Get();

        EXPECT_EQ(kit.IsRewardedVideoReady(), c.videoReady);
        // Asked for in every case: where no video is ready the call must leave the time left at 0.
        kit.ShowRewardedVideo();
        EXPECT_FLOAT_EQ(kit.rewardedVideoSecondsLeft(), c.videoSeconds);
        bool cameUp = false;
        publisher::SignInListener listener;
        // Set before the listener is handed over, because the kit reports within
        // SetSignInListener: cameUp is checked straight after it, with no frame run.
        listener.initialised = [&] { cameUp = true; };
        kit.SetSignInListener(listener);
        EXPECT_EQ(cameUp, c.comesUp);
        if (c.faultyKey) {
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, StandInKitSettings::FileName));
            EXPECT_TRUE(log.Contains(eng::LogLevel::Error, c.faultyKey));
        } else {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
}

} // namespace
} // namespace test
