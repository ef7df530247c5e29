#pragma once
// A test with a content folder of its own and a fresh engine.
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/io/TempDir.h"

namespace test {

class ContentFixture : public ::testing::Test {
protected:
    ContentFixture() : previousContent(eng::Assets::ContentDir()) { eng::Assets::SetContentDir(content.Path()); }
    ~ContentFixture() override { eng::Assets::SetContentDir(previousContent); }

    void Write(const std::string& path, const std::string& json) {
        std::filesystem::create_directories((content / path).parent_path());
        TempDir::WriteFile(content / path, json);
    }

    // Frames of a quarter second (exact in binary, so key and event times are met exactly).
    void Advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.25) engine.Frame(0.25f);
    }

    TempDir content;
    std::filesystem::path previousContent;
    eng::Engine engine;
};

} // namespace test
