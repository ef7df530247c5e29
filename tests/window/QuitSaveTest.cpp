// The game program ended from outside keeps what the player won since the last save point.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/wait.h>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/io/TempDir.h"
#include "window/GamePicture.h"
#include "window/GameProcess.h"
#include "TreePaths.h"

namespace test {
namespace {

using namespace std::chrono_literals;

std::string Described(int status) {
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "wait status " + std::to_string(status);
}

// 1A's golden script wins its three coins; the signal comes while the win screen shows, long before
// the scripted frames are over.
TEST(QuitSave, ATerminationSignalEndsTheGameWithTheWonCoinsSaved) {
    if (std::optional<std::string> why = GamePicture::Unavailable()) GTEST_SKIP() << *why;
    const std::string solution = eng::files::ReadText(Content() / "levels" / "1A.solution").value_or("");
    for (int signal : {SIGTERM, SIGINT}) {
        TempDir dir;
        GameProcess game({"--content", Content().string(), "--data-dir", (dir / "data").string(), "--scene",
                          "FasesOficiais - 1A", "--size", "180x320", "--swipes", solution, "--frames", "1000000"},
                         dir / "log");
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.WaitForLog("script played", 180s)) << game.Log();

        game.Signal(signal);
        const std::optional<int> status = game.Wait(60s);

        ASSERT_TRUE(status) << strsignal(signal) << ": the game went on";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << strsignal(signal) << ": " << Described(*status);
        const std::string saved = eng::files::ReadText(dir / "data" / "mudslide.json").value_or("{}");
        EXPECT_EQ(eng::Json::parse(saved).value("actualCoins", 0), 3) << strsignal(signal) << ": " << saved;
    }
}

} // namespace
} // namespace test
