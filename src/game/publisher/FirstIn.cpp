#include "game/publisher/FirstIn.h"

#include "engine/core/TypeRegistry.h"
#include "engine/device/Log.h"
#include "game/publisher/PublisherKit.h"

namespace publisher {

MUD_COMPONENT(FirstIn) {}

namespace {

// Each report is logged in Chinese and in English; the successes only as debug lines, since they
// come at every start (of every level the level tools play, too).
void Report(eng::LogLevel level, const char* chinese, const char* english) {
    eng::Log::Write(level, chinese);
    eng::Log::Write(level, english);
}

void SetSignedIn(bool value) { PublisherKit::Get().SetSignedIn(value); }

// Made once for the whole run; every FirstIn gives the kit the same handlers.
const SignInListener& Handlers() {
    using eng::LogLevel;
    static const SignInListener handlers{
        .initialised =
            [] { Report(LogLevel::Debug, "初始化成功，登录游戏", "SDK Initialization succeeded. Login to the game"); },
        .initialisationFailed = [] { Report(LogLevel::Error, "SDK初始化失败！", "SDK initialization failed!"); },
        .signedIn =
            [] {
                Report(LogLevel::Debug, "登录成功,进入游戏...", "Login successful, enter the game...");
                SetSignedIn(true);
            },
        .signInFailed = [] { Report(LogLevel::Error, "登录失败！", "Login failed!"); },
        .accountSwitched =
            [] {
                Report(LogLevel::Error, "切换账号成功！", "Account switching succeeded");
                SetSignedIn(false);
            },
        .signedOut =
            [] {
                Report(LogLevel::Error, "登出账号成功！", "Account logout succeeded");
                SetSignedIn(false);
            },
    };
    return handlers;
}

} // namespace

void FirstIn::Awake() { PublisherKit::Get().SetSignInListener(Handlers()); }

} // namespace publisher
