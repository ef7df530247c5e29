#pragma once
// A private copy of the shipped levels, for tests that change them.
#include <filesystem>

namespace levels::test {

class ContentCopy {
public:
    ContentCopy();
    ~ContentCopy();
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    const std::filesystem::path& Dir() const { return dir; }
    std::filesystem::path Levels() const { return dir / "levels"; }

private:
    std::filesystem::path dir;
};

} // namespace levels::test
