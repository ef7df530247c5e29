#pragma once
// A fresh directory for the game data of one run, removed with the object. Its name holds the
// process id, so that the folders of runs that were killed can be told and swept.
#include <filesystem>

namespace sim {

class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

    // Removes the scratch folders of runs whose process has ended; the number removed.
    static int SweepStale();

private:
    std::filesystem::path path_;
};

} // namespace sim
