// The simulator killed without warning at random moments of play that saves again and again:
// the game-data file is always whole, holding the record as it was or as a save wrote it, and
// nothing a killed save left behind outlives the next start. ./dev test kills a dozen runs;
// ./dev soak sets MUD_KILL_COUNT to a thousand.
#include "SimTest.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "tools/sim/ScratchDir.h"
#include "TreePaths.h"

namespace test {
namespace {

namespace fs = std::filesystem;

int KillCount() {
    const char* count = std::getenv("MUD_KILL_COUNT");
    return count && std::atoi(count) > 0 ? std::atoi(count) : 12;
}

// The simulator winning the third sub-level and moving on: five saves in a quarter of a second.
pid_t StartSavingRun(const fs::path& dataDir) {
    const std::string program = (test::BuildDir() / "mudslide-sim").string();
    const std::string script = Solution("1C") + " tap:Canvas/WinHud/btNext";
    const std::string data = dataDir.string();
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), "--scene", "FasesOficiais - 1C",
                "--swipes", script.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return child;
}

int Finish(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Keys of the record as a finished run saves it.
std::vector<std::string> KeysOf(const eng::Json& record) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items()) keys.push_back(key);
    return keys;
}

size_t CountNamed(const fs::path& dir, std::string_view part) {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(part) != std::string::npos) ++count;
    return count;
}

TEST(KillTest, AKilledRunNeverLeavesAHalfWrittenSave) {
    sim::ScratchDir data;
    const fs::path save = data.path() / "mudslide.json";
    ASSERT_EQ(Finish(StartSavingRun(data.path())), 0);
    const std::optional<std::string> first = eng::files::ReadText(save);
    ASSERT_TRUE(first);
    const std::vector<std::string> recordKeys = KeysOf(eng::Json::parse(*first));

    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> moment(0, 300); // milliseconds: from start-up to the end of the run
    const int kills = KillCount();
    int leftMidSave = 0;
    for (int i = 0; i < kills; ++i) {
        const pid_t child = StartSavingRun(data.path());
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(child, SIGKILL);
        Finish(child);
        leftMidSave += CountNamed(data.path(), ".tmp.") > 0 ? 1 : 0;

        const std::optional<std::string> text = eng::files::ReadText(save);
        ASSERT_TRUE(text) << "kill " << i << ": the save is gone";
        const eng::Json record = eng::Json::parse(*text, nullptr, false);
        ASSERT_TRUE(record.is_object()) << "kill " << i << ": the save is damaged:\n" << *text;
        EXPECT_EQ(KeysOf(record), recordKeys) << "kill " << i << ": a whole record";
    }
    EXPECT_EQ(Finish(StartSavingRun(data.path())), 0) << "the next start reads what the kills left";
    EXPECT_EQ(CountNamed(data.path(), ".corrupt"), 0u) << "no save had to be set aside";
    EXPECT_EQ(CountNamed(data.path(), ".tmp."), 0u) << "the temporaries of killed saves are swept";
    std::cout << "[ figures  ] " << kills << " kills, " << leftMidSave << " in the middle of a save, 0 damaged\n";
}

} // namespace
} // namespace test
