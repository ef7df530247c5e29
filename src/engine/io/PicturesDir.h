#pragma once
// The user's pictures folder, where screenshots go, as the desktop's user directories say:
// $XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of user-dirs.dirs in $XDG_CONFIG_HOME (else
// ~/.config), else ~/Pictures.
#include <filesystem>
#include <string>

namespace eng {

class PicturesDir {
public:
    static std::filesystem::path Path();
    // The same, from given values (empty: unset); userDirs is the text of user-dirs.dirs.
    static std::filesystem::path From(const std::string& pictures, const std::string& userDirs, const std::string& home);
    // A file name there that is not taken yet: <stem>.png, else <stem>-2.png, <stem>-3.png...
    static std::filesystem::path FreeName(const std::filesystem::path& dir, const std::string& stem);
};

} // namespace eng
