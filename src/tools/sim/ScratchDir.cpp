#include "tools/sim/ScratchDir.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace sim {

ScratchDir::ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mudslide-sim-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory in " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace sim
