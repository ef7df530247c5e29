/*
 * Works out the data directory afresh on each call, from the override or else the environment, and
 * creates it before handing it back. The override is used exactly as given, without AppFolder
 * added.
 */
#include "engine/io/DataDir.h"

#include "engine/device/Log.h"

#include <cstdlib>
#include <mutex>
#include <pwd.h>
#include <unistd.h>

namespace eng {
namespace {

std::mutex overrideMutex;
std::optional<std::filesystem::path> overrideDir;

constexpr const char* AppFolder = "mudslide";

const char* HomeFromPasswd() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry ? entry->pw_dir : nullptr;
}

} // namespace

std::filesystem::path DataDir::DefaultFor(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / AppFolder;
    }
    // With no home known the result is relative to the working directory:
    // "./.local/share/mudslide".
    const std::filesystem::path homeDir = home && *home ? home : ".";
    return homeDir / ".local" / "share" / AppFolder;
}

std::filesystem::path DataDir::Path() {
    std::filesystem::path dir;
    {
        // The lock covers only the copy, so no other thread waits on the file system calls below.
        std::lock_guard lock(overrideMutex);
        if (overrideDir) {
            dir = *overrideDir;
        }
    }
    // An empty override counts as none.
    if (dir.empty()) {
        const char* home = std::getenv("HOME");
        dir = DefaultFor(std::getenv("XDG_DATA_HOME"), home && *home ? home : HomeFromPasswd());
    }
    std::error_code code;
    std::filesystem::create_directories(dir, code);
    if (code) {
        Log::Error("cannot create the data directory " + dir.string() + ": " + code.message());
    }
    return dir;
}

void DataDir::SetOverride(std::optional<std::filesystem::path> dir) {
    std::lock_guard lock(overrideMutex);
    overrideDir = std::move(dir);
}

} // namespace eng
