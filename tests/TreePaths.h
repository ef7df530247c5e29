#pragma once
// Where the tests find the source tree and the programs they start. Written into one generated file
// at configure time, so no other object depends on where the tree was cloned and a fresh clone's
// build reuses the compiler cache.
#include <filesystem>

namespace test {

std::filesystem::path SourceDir();
std::filesystem::path BuildDir();
// The cmake that configured the build, to install it.
std::filesystem::path CMakeProgram();
// The content the game ships, in the source tree.
std::filesystem::path Content();

}  // namespace test
