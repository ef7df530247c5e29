#pragma once
// A copy of the content with one more level: a size x size board on the shared level base, walled
// all round with pillars inside and mud on every other cell, for drawing a board far larger than
// any shipped one.
#include <filesystem>
#include <optional>
#include <string>

#include "tools/sim/ScratchDir.h"

namespace bench {

class LargeBoardContent {
public:
    static constexpr const char* Scene = "Large Board";
    // Nothing when the copy cannot be made; why says what failed.
    static std::optional<LargeBoardContent> Make(int size, std::string& why);
    const std::filesystem::path& dir() const { return folder_->path(); }
    // Swipes that cross the board and back up it, from the start in the bottom-left corner.
    static constexpr const char* Swipes = "R U";

private:
    LargeBoardContent() : folder_(std::make_unique<sim::ScratchDir>()) {}
    std::unique_ptr<sim::ScratchDir> folder_;
};

} // namespace bench
