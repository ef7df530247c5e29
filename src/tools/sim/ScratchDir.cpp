/*
 * Makes a uniquely named folder under the system's temporary directory and removes it on
 * destruction. The sweep reads the process id back out of such names and deletes folders whose
 * owner no longer runs.
 */
#include "tools/sim/ScratchDir.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unistd.h>

namespace sim {

namespace {

constexpr std::string_view Prefix = "mudslide-sim-";

// The process that made a scratch folder ("mudslide-sim-<pid>-XXXXXX"); 0 for any other name.
pid_t OwnerOf(std::string_view name) {
    if (!name.starts_with(Prefix)) return 0;
    name.remove_prefix(Prefix.size());
    const size_t dash = name.find('-');
    // At most nine digits, so the number fits pid_t without overflow.
    if (dash == 0 || dash == std::string_view::npos || dash > 9) return 0;
    pid_t pid = 0;
    for (const char c : name.substr(0, dash)) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// Signal 0 sends nothing and only tests for the process; EPERM means it exists but belongs to
// someone else.
bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

} // namespace

ScratchDir::ScratchDir() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(Prefix) + std::to_string(::getpid()) + "-XXXXXX"))
            .string();
    // mkdtemp writes the chosen letters over the X's, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory in " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    // Collects file errors, which must not throw out of a destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

int ScratchDir::SweepStale() {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(ec), ec)) {
        const pid_t owner = OwnerOf(entry.path().filename().string());
        std::error_code kind;
        if (owner <= 0 || !entry.is_directory(kind) || Running(owner)) continue;
        std::error_code gone;
        if (std::filesystem::remove_all(entry.path(), gone) > 0 && !gone) ++removed;
    }
    return removed;
}

} // namespace sim
