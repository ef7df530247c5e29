#pragma once
// The window tests' own small content: a board scene, its materials.
#include <filesystem>

namespace test {

inline std::filesystem::path WindowContent() {
    return std::filesystem::path(MUD_SOURCE_DIR) / "tests" / "window" / "content";
}

} // namespace test
