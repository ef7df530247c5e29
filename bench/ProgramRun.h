#pragma once
// Runs one of the other programs of the build as a child process, for the figures that belong to a
// whole program (its peak memory, what its own measurements print).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct ProgramRun {
    int status = -1;         // exit status, -1 when it did not exit normally
    std::string output;      // what it wrote to its standard output
    double peakMegabytes = 0; // peak resident memory of the child itself
};

// The folder of this program, where the build puts the others.
std::filesystem::path ProgramDir();
// Forks the process that starts the programs, while this one is still small: call it first thing.
// Without it, programs are started from this process, and charged its memory.
void StartProgramLauncher();
// Nothing when the program cannot be started.
std::optional<ProgramRun> RunProgram(const std::vector<std::string>& arguments);
// Whether a program of this name is on the PATH.
bool OnPath(const std::string& program);

} // namespace bench
