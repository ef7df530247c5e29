#include "tools/levels/LevelSource.h"

#include "engine/io/Files.h"
#include "tools/levels/LevelDrawing.h"

namespace levels {

std::optional<LevelSource> LevelSource::Read(const std::filesystem::path& image, std::string* error) {
    LevelSource level;
    std::optional<eng::Image> pixels = eng::ReadPng(image, error);
    if (!pixels) return std::nullopt;
    level.image = std::move(*pixels);
    const std::filesystem::path objects = LevelDrawing::ObjectsFileOf(image);
    if (!eng::files::Exists(objects)) return level;
    std::optional<std::string> text = eng::files::ReadText(objects, error);
    if (!text) return std::nullopt;
    level.objects = std::move(*text);
    return level;
}

} // namespace levels
