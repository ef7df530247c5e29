/*
 * Checks which web addresses are accepted, and how an accepted one is either recorded in headless
 * mode or handed to xdg-open. Refusals and a missing opener are reported through the log, which
 * the tests read with a LogCapture. Headless mode is process-wide: a test that turns it off turns
 * it back on straight after the call, before any assertion can end the test.
 */
#include "engine/device/LogCapture.h"
#include "engine/device/ScopedEnvironment.h"
#include "engine/device/WebAddress.h"
#include "engine/io/TempDir.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

using eng::WebAddress;

TEST(WebAddress, OnlyPlainWebAddressesAreOpenable) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com", true},
        {"http://example.com/rate?id=mudslide&from=menu#top", true},
        {"HTTPS://Example.com:8443/a%20b", true},
        {"https://user@example.com/(x)!$'*+,;=~", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com", false},
        {"http://x; rm -rf", false},
        {"https://example.com/a b", false},
        {" https://example.com", false},
        {"https://example.com\n", false},
        {"https://exa\"mple.com", false},
        {"https://example.com/`id`", false},
        {"https://ex\xc3\xa4mple.com", false},
        {"", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@:80/", false},
        {"httpx://example.com", false},
        {"http:/example.com", false},
    };
    for (const auto& [address, openable] : cases) {
        EXPECT_EQ(WebAddress::IsOpenable(address), openable) << '"' << address << '"';
    }
}

TEST(WebAddress, RefusedAddressesAreLoggedAndNotOpened) {
    // The list of opened addresses is shared by the process, and the comparison below expects
    // exactly one entry.
    WebAddress::ClearOpened();
    eng::LogCapture log;
    EXPECT_FALSE(WebAddress::Open("javascript:alert(1)"));
    EXPECT_FALSE(WebAddress::Open("https://example.com\n[error] forged"));
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "refused to open the web address \"javascript:alert(1)\""));
    // The line break is logged as a backslash and an n, so the address cannot begin a log line of
    // its own.
    EXPECT_TRUE(log.Contains(eng::LogLevel::Warning, "\"https://example.com\\n[error] forged\""));
    EXPECT_TRUE(WebAddress::Open("https://example.com/rate"));
    // The refused addresses are absent: the list holds accepted ones.
    EXPECT_EQ(WebAddress::Opened(), std::vector<std::string>{"https://example.com/rate"}) << "headless by default";
}

TEST(WebAddress, AddressIsOneArgumentOfTheOpener) {
    const std::string address = "https://example.com/?a=1&b=$(touch x)|c;d'e";
    // The address stays one element, with its space, quote and pipe neither split nor escaped.
    EXPECT_EQ(WebAddress::OpenCommand(address), (std::vector<std::string>{"xdg-open", address}));
}

// Runs a stand-in opener found through PATH, the way the real one is, and reads back what it got.
TEST(WebAddress, OpenerReceivesTheAddressUntouched) {
    // The script writes the argument count and the first argument to a .part file, then renames
    // it, so that whoever sees the final name finds the content complete.
    test::TempDir dir;
    const auto received = dir / "received";
    test::TempDir::WriteFile(dir / "xdg-open",
                             "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + received.string() + ".part'\n"
                             "mv '" + received.string() + ".part' '" + received.string() + "'\n");
    // The search through PATH needs a file that can be executed.
    std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
    test::ScopedEnvironment environment;
    environment.Set("PATH", dir.Path().string() + ":/usr/bin:/bin");

    const auto injected = dir / "injected";
    // A shell would run the touch and create the file. $IFS takes the place of a space, which
    // IsOpenable would refuse.
    const std::string address = "https://example.com/?a=1&b=$(touch$IFS'" + injected.string() + "');c=*";
    ASSERT_TRUE(WebAddress::IsOpenable(address));
    WebAddress::SetHeadless(false);
    const bool opened = WebAddress::Open(address);
    WebAddress::SetHeadless(true);
    ASSERT_TRUE(opened);
    // Open does not wait for the opener to finish, so this polls for up to 500 times 10 ms, or
    // five seconds.
    for (int wait = 0; wait < 500 && !std::filesystem::exists(received); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The leading 1 is the script's argument count.
    EXPECT_EQ(test::TempDir::ReadFile(received), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(injected)) << "no shell saw the address";
}

TEST(WebAddress, MissingOpenerIsAFailure) {
    // With an empty directory as the whole PATH, no opener can be found, even where one is
    // installed.
    test::TempDir emptyPath;
    test::ScopedEnvironment environment;
    environment.Set("PATH", emptyPath.Path().string());
    eng::LogCapture log;
    WebAddress::SetHeadless(false);
    const bool opened = WebAddress::Open("https://example.com");
    WebAddress::SetHeadless(true);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "cannot start xdg-open"));
}

} // namespace
