/*
 * Covers process-wide state behind static functions: the quit request, the platform name and
 * network reachability. Each test sets the state back at its end, because other tests in the same
 * process see it too.
 */
#include "engine/device/Application.h"
#include "engine/device/Network.h"

#include <gtest/gtest.h>

namespace {

using eng::Application;

TEST(Application, QuitIsARequestTheFrameLoopReads) {
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    // Two requests count as one: the single ClearQuit below undoes both.
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ClearQuit();
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(Application, DesktopRunsAsLinuxUnlessToldOtherwise) {
    EXPECT_EQ(Application::Platform(), "Linux");
    Application::SetPlatform("Android");
    EXPECT_EQ(Application::Platform(), "Android");
    Application::SetPlatform(Application::DesktopPlatform);
}

TEST(Network, ReachableUntilSetOtherwise) {
    EXPECT_TRUE(eng::Network::IsReachable());
    eng::Network::SetReachable(false);
    EXPECT_FALSE(eng::Network::IsReachable());
    eng::Network::SetReachable(true);
}

} // namespace
