#pragma once
// What a level is made of on disk: its image, and the objects its drawing sets, kept beside it
// ("3A.png" and "3A.objects.json").
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Png.h"

namespace levels {

struct LevelSource {
    eng::Image image;
    std::string objects; // the objects file's text; empty when the level has none

    // True when the drawing puts some object on the board in hard mode only.
    bool HasHardOnlyObjects() const;

    // Reads the image and, when there is one, its objects file.
    [[nodiscard]] static std::optional<LevelSource> Read(const std::filesystem::path& image, std::string* error = nullptr);
};

} // namespace levels
