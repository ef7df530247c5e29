#pragma once
// Playing the shipped levels through the simulator, for the end-to-end tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TreePaths.h"
#include "tools/sim/LevelSim.h"

namespace eng {
class MeshFilter;
}

namespace test {

// The level's golden script, e.g. Solution("1A").
std::string Solution(const std::string& level);
// Plays a scene of the shipped content with a script on the game data in dataDir; a script or
// content error fails the test.
sim::SimResult Play(const std::string& scene, const std::string& script, const std::filesystem::path& dataDir);
// Plays the shipped content as the options say (their content folder is set here), the same way.
sim::SimResult Play(sim::SimOptions options, const std::string& script);

// The mesh a mesh filter shows, "" for none.
std::string MeshOf(const eng::MeshFilter* mesh);
// The mesh the animal of level 1A wears once the level has started on the game data in dataDir.
std::string WornInTheLevel(const std::filesystem::path& dataDir);

struct ProgramRun {
    int status = -1;
    std::string out; // what it printed on stdout
};
// Runs mudslide-sim with the arguments (quoted for the shell by the caller), its temporary folder
// in tempDir when given.
ProgramRun Simulate(const std::string& arguments, const std::filesystem::path& tempDir = {});
// Runs a shell command line; what it prints on stderr is dropped.
ProgramRun RunCommand(const std::string& command);

} // namespace test
