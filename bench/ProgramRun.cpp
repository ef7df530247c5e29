#include "ProgramRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace bench {

namespace {

bool WriteAll(int fd, const void* data, size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, at, size);
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::read(fd, at, size);
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteText(int fd, const std::string& text) {
    const uint64_t size = text.size();
    return WriteAll(fd, &size, sizeof size) && WriteAll(fd, text.data(), text.size());
}

bool ReadText(int fd, std::string& text) {
    uint64_t size = 0;
    if (!ReadAll(fd, &size, sizeof size)) return false;
    text.resize(size);
    return ReadAll(fd, text.data(), text.size());
}

// A plain fork, not posix_spawn: a child that shares its parent's memory until it runs the other
// program (as posix_spawn's does) is charged the parent's peak memory as its own.
std::optional<ProgramRun> Spawn(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (arguments.empty() || ::pipe(pipeEnds) != 0) return std::nullopt;
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        // Its log lines would only break up the table; a failure shows in its exit status.
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    if (child < 0) {
        ::close(pipeEnds[0]);
        return std::nullopt;
    }
    ProgramRun run;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) != child) return std::nullopt;
    run.status = WIFEXITED(status) && WEXITSTATUS(status) != 127 ? WEXITSTATUS(status) : -1;
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    return run;
}

// Even a plain fork starts the child with every page of its parent counted as resident, and the
// count survives into the program it runs: the benchmark, grown large by the time it measures
// programs, would be charged to each of them. So they are started by a small process forked
// before the benchmark grows, which runs one program for each request and sends back its run.
class Launcher {
public:
    static Launcher& Get() {
        static Launcher launcher;
        return launcher;
    }

    void Start() {
        int requests[2], replies[2];
        if (started_ || ::pipe(requests) != 0) return;
        if (::pipe(replies) != 0) {
            ::close(requests[0]);
            ::close(requests[1]);
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(requests[1]);
            ::close(replies[0]);
            Serve(requests[0], replies[1]);
            ::_exit(0);
        }
        ::close(requests[0]);
        ::close(replies[1]);
        if (child < 0) {
            ::close(requests[1]);
            ::close(replies[0]);
            return;
        }
        requests_ = requests[1];
        replies_ = replies[0];
        started_ = true;
    }

    std::optional<ProgramRun> Run(const std::vector<std::string>& arguments) {
        if (!started_) return Spawn(arguments);
        const uint64_t count = arguments.size();
        bool sent = WriteAll(requests_, &count, sizeof count);
        for (const std::string& a : arguments) sent = sent && WriteText(requests_, a);
        uint8_t ran = 0;
        if (!sent || !ReadAll(replies_, &ran, sizeof ran)) return std::nullopt;
        if (!ran) return std::nullopt;
        ProgramRun run;
        if (!ReadAll(replies_, &run.status, sizeof run.status) ||
            !ReadAll(replies_, &run.peakMegabytes, sizeof run.peakMegabytes) || !ReadText(replies_, run.output))
            return std::nullopt;
        return run;
    }

private:
    // The launcher's loop, until the benchmark closes its end.
    static void Serve(int requests, int replies) {
        for (uint64_t count = 0; ReadAll(requests, &count, sizeof count);) {
            std::vector<std::string> arguments(count);
            for (std::string& a : arguments)
                if (!ReadText(requests, a)) return;
            const std::optional<ProgramRun> run = Spawn(arguments);
            const uint8_t ran = run ? 1 : 0;
            bool sent = WriteAll(replies, &ran, sizeof ran);
            if (run)
                sent = sent && WriteAll(replies, &run->status, sizeof run->status) &&
                       WriteAll(replies, &run->peakMegabytes, sizeof run->peakMegabytes) && WriteText(replies, run->output);
            if (!sent) return;
        }
    }

    bool started_ = false;
    int requests_ = -1, replies_ = -1;
};

} // namespace

std::filesystem::path ProgramDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

void StartProgramLauncher() { Launcher::Get().Start(); }

std::optional<ProgramRun> RunProgram(const std::vector<std::string>& arguments) { return Launcher::Get().Run(arguments); }

bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() && ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
    return false;
}

} // namespace bench
