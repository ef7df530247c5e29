#pragma once
// The game program running beside the test, so that a test can act on it while it plays (send it
// a signal) and then see how it ended. Its log goes to a file the test can watch.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace test {

class GameProcess {
public:
    // Starts the game program with these arguments; SIGINT and SIGTERM start at their default
    // action whatever the test runner left ignored.
    GameProcess(const std::vector<std::string>& arguments, const std::filesystem::path& log);
    // Kills the program if it still runs.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // True once the log holds the fragment; false when the program ended or the time ran out first.
    bool WaitForLog(std::string_view fragment, std::chrono::seconds timeout) const;
    void Signal(int signal) const;
    // The wait status (see waitpid) once the program has ended; nothing if it still runs after
    // the timeout.
    std::optional<int> Wait(std::chrono::seconds timeout);
    std::string Log() const;

private:
    bool Exited() const;
    bool Ended();

    pid_t pid_ = -1;
    std::optional<int> status_;
    std::filesystem::path log_;
};

} // namespace test
