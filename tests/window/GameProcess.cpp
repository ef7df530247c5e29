/*
 * Spawns the game as a child process and follows it by polling, through its log file and its wait
 * status. A child's status can be collected only once, so Ended stores it in status_ and the other
 * methods look there first. WaitForLog is const and only peeks at the child, which leaves the
 * status for Wait or the destructor to collect.
 */
#include "window/GameProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "engine/io/Files.h"
#include "window/GamePicture.h"

extern char** environ;

namespace test {

namespace {

constexpr auto PollInterval = std::chrono::milliseconds(50);

// Copies the test's environment but drops its ASAN_OPTIONS entry, so the child finds just the one
// added at the end.
std::vector<std::string> Environment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry)
        if (std::string_view(*entry).rfind("ASAN_OPTIONS=", 0) != 0) variables.emplace_back(*entry);
    variables.push_back("ASAN_OPTIONS=" + GamePicture::SanitizerOptions());
    return variables;
}

// The pointers lead into the strings themselves, which must stay alive and unchanged while the
// array is in use. The null at the end marks where the list stops.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& log) : log_(log) {
    std::vector<std::string> argv = {GamePicture::Program().string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = Environment();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Opened in the child as its standard error; O_TRUNC clears what an earlier run left in the
    // log.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Without this flag the set of default signals would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // Both pointer arrays are temporaries that live until the call returns. On failure pid_ is put
    // back to -1, which started() reports as false.
    if (posix_spawn(&pid_, argv[0].c_str(), &files, &attributes, Pointers(argv).data(), Pointers(env).data()) != 0)
        pid_ = -1;
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
}

GameProcess::~GameProcess() {
    // The started() check must come first: kill with a pid of -1 would signal every process the
    // user may signal. Waiting after the kill keeps the child from staying behind as a zombie.
    if (started() && !Ended()) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool GameProcess::WaitForLog(std::string_view fragment, std::chrono::seconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        // The log is read before the exit check, so a program that has already ended still counts
        // if its log holds the fragment.
        if (Log().find(fragment) != std::string::npos) return true;
        if (Exited()) return false;
        std::this_thread::sleep_for(PollInterval);
    }
    return false;
}

void GameProcess::Signal(int signal) const { ::kill(pid_, signal); }

std::optional<int> GameProcess::Wait(std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The child is checked before the clock, so even a zero timeout notices one that has already
    // ended.
    while (!Ended()) {
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(PollInterval);
    }
    return status_;
}

std::string GameProcess::Log() const { return eng::files::ReadText(log_).value_or(""); }

// Looks without reaping, so that Wait still finds the status.
bool GameProcess::Exited() const {
    if (status_) return true;
    siginfo_t info{};
    // With WNOHANG, waitid also returns 0 while the child still runs; si_pid, zeroed beforehand,
    // tells the two cases apart.
    return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

bool GameProcess::Ended() {
    if (status_) return true;
    int status = 0;
    // Zero here means the child is still running, and nothing is stored.
    if (::waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = status;
    return true;
}

} // namespace test
