#pragma once
// The window tests' own small content: a board scene, its materials.
#include <filesystem>
#include "TreePaths.h"

namespace test {

inline std::filesystem::path WindowContent() {
    return test::SourceDir() / "tests" / "window" / "content";
}

} // namespace test
