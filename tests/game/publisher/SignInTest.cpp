// The kit's start-up reports as the game logs them, and the signed-in flag they keep.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/device/LogCapture.h"
#include "engine/io/TempDir.h"
#include "game/publisher/FirstIn.h"
#include "game/publisher/MineSDKManager.h"
#include "game/publisher/StandInKit.h"

namespace test {
namespace {

using eng::LogLevel;
using eng::LogLine;
using publisher::StandInKit;
using publisher::StandInKitSettings;

// A report makes two lines at the same level, Chinese first. The tests compare the whole log, so a
// missing, extra or reordered line fails.
const std::vector<LogLine> Initialised{{LogLevel::Debug, "初始化成功，登录游戏"},
                                       {LogLevel::Debug, "SDK Initialization succeeded. Login to the game"}};
const std::vector<LogLine> SignedIn{{LogLevel::Debug, "登录成功,进入游戏..."},
                                    {LogLevel::Debug, "Login successful, enter the game..."}};

// Keeps the order of the parts: Join({Initialised, SignedIn}) gives four lines, the two about
// initialisation first.
std::vector<LogLine> Join(std::initializer_list<std::vector<LogLine>> parts) {
    std::vector<LogLine> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// One run of the kit. An empty afterStart means that the case ends with the start-up reports.
struct SignInCase {
    const char* name;
    StandInKitSettings settings;
    std::function<void(StandInKit&)> afterStart; // what the kit's own account screens report later
    std::vector<LogLine> lines;
    bool signedIn;
};

TEST(SignInTest, EachReportIsLoggedInBothLanguagesAndKeepsTheSignedInFlag) {
    // Switching account and signing out are expected at Error level even though their texts tell
    // of success, and both leave the flag false.
    const std::vector<SignInCase> cases{
        {"signs in", {}, nullptr, Join({Initialised, SignedIn}), true},
        {"sign-in fails",
         {.signInFails = true},
         nullptr,
         Join({Initialised, {{LogLevel::Error, "登录失败！"}, {LogLevel::Error, "Login failed!"}}}),
         false},
        {"initialisation fails",
         {.initialisationFails = true},
         nullptr,
         {{LogLevel::Error, "SDK初始化失败！"}, {LogLevel::Error, "SDK initialization failed!"}},
         false},
        {"account switched",
         {},
         [](StandInKit& kit) { kit.SwitchAccount(); },
         Join({Initialised, SignedIn,
               {{LogLevel::Error, "切换账号成功！"}, {LogLevel::Error, "Account switching succeeded"}}}),
         false},
        {"signed out",
         {},
         [](StandInKit& kit) { kit.SignOut(); },
         Join({Initialised, SignedIn,
               {{LogLevel::Error, "登出账号成功！"}, {LogLevel::Error, "Account logout succeeded"}}}),
         false},
    };
    for (const SignInCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir content;
        eng::LogCapture log;
        eng::HeadlessRunner runner(content.Path());
        StandInKit& kit = StandInKit::Get();
        // Get() hands out a shared kit, so its settings must be replaced before FirstIn is added,
        // which is the moment the start-up reports arrive.
        kit.Configure(c.settings);
        runner.engine().CreateObject("FirstIn").AddComponent<publisher::FirstIn>();
        runner.RunFrames(2);
        // Runs after the start-up frames, so its lines come behind the four of a successful
        // sign-in.
        if (c.afterStart) c.afterStart(kit);
        EXPECT_EQ(log.Lines(), c.lines);
        EXPECT_EQ(kit.signedIn(), c.signedIn);
    }
}

// The kit comes up when the game first needs it, wherever that is; its reports wait for the
// handlers, and they come once a run however many scenes bring a FirstIn.
TEST(SignInTest, StartUpReportsWaitForTheHandlersAndComeOnceARun) {
    TempDir content;
    eng::LogCapture log;
    eng::HeadlessRunner runner(content.Path());
    // Asking for a banner is the first use of the kit in this run. No handlers are set yet, so the
    // log must stay empty.
    publisher::MineSDKManager::ShowBanner(publisher::MineSDKManager::MainBanner);
    EXPECT_TRUE(log.Lines().empty());

    eng::GameObject& first = runner.engine().CreateObject("FirstIn");
    first.AddComponent<publisher::FirstIn>();
    // No frame has run since the component was added: the reports held back are delivered as soon
    // as FirstIn wakes.
    EXPECT_EQ(log.Lines(), Join({Initialised, SignedIn}));

    // Stands for a second scene with its own FirstIn. The log must still hold four lines, not
    // eight, and the player stays signed in.
    runner.engine().DestroyNow(first);
    runner.engine().CreateObject("FirstIn").AddComponent<publisher::FirstIn>();
    runner.RunFrames(2);
    EXPECT_EQ(log.Lines(), Join({Initialised, SignedIn}));
    EXPECT_TRUE(StandInKit::Get().signedIn());
}

} // namespace
} // namespace test
