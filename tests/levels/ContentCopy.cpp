/*
 * Copies the levels folder into a randomly named temporary directory, and removes it when the
 * object goes.
 */
#include "ContentCopy.h"

#include <random>
#include <string>

#include "LevelBoards.h"

namespace levels::test {

ContentCopy::ContentCopy() {
    std::random_device seed;
    dir = std::filesystem::temp_directory_path() / ("mudslide-levels-" + std::to_string(seed()));
    std::filesystem::create_directories(dir);
    std::filesystem::copy(ContentDir() / "levels", dir / "levels", std::filesystem::copy_options::recursive);
}

ContentCopy::~ContentCopy() {
    std::error_code ec;
    // With an error code, a failed removal does not throw from the destructor.
    std::filesystem::remove_all(dir, ec);
}

} // namespace levels::test
