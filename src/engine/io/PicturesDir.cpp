/*
 * Turns environment values and the text of user-dirs.dirs into a folder path, and finds an unused
 * .png name in a folder. Path gathers the outside values and hands them to From, which decides
 * from its arguments alone. An unset variable or an unreadable file arrives there as empty text,
 * which falls through to the next source.
 */
#include "engine/io/PicturesDir.h"

#include <cstdlib>
#include <sstream>

#include "engine/io/Files.h"

namespace eng {

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The file's line is XDG_PICTURES_DIR="$HOME/Pictures": a quoted path, absolute or under $HOME.
std::string PicturesLine(const std::string& userDirs, const std::string& home) {
    std::istringstream lines(userDirs);
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(lines, line);) {
        // The key ends in a quote itself, so a line holding just the key would pass the last test;
        // the size test keeps the length computed below from wrapping around.
        if (line.rfind(key, 0) != 0 || line.size() <= key.size() || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With home "/home/u", "$HOME/Pictures" loses its first 5 characters and becomes
        // "/home/u/Pictures".
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        if (std::filesystem::path(value).is_absolute()) return value;
    }
    return "";
}

} // namespace

std::filesystem::path PicturesDir::From(const std::string& pictures, const std::string& userDirs,
                                        const std::string& home) {
    if (std::filesystem::path(pictures).is_absolute()) return pictures;
    if (std::string listed = PicturesLine(userDirs, home); !listed.empty()) return listed;
    return std::filesystem::path(home.empty() ? "." : home) / "Pictures";
}

std::filesystem::path PicturesDir::Path() {
    const std::string home = Env("HOME");
    const std::string config = Env("XDG_CONFIG_HOME");
    const std::filesystem::path configDir =
        std::filesystem::path(config).is_absolute() ? std::filesystem::path(config) : std::filesystem::path(home) / ".config";
    const std::optional<std::string> userDirs = files::ReadText(configDir / "user-dirs.dirs");
    return From(Env("XDG_PICTURES_DIR"), userDirs.value_or(""), home);
}

std::filesystem::path PicturesDir::FreeName(const std::filesystem::path& dir, const std::string& stem) {
    std::error_code error;
    std::filesystem::path file = dir / (stem + ".png");
    // This form of exists returns false on an error instead of throwing, so a folder that cannot
    // be examined ends the loop with the current name.
    for (int n = 2; std::filesystem::exists(file, error); ++n) file = dir / (stem + "-" + std::to_string(n) + ".png");
    return file;
}

} // namespace eng
