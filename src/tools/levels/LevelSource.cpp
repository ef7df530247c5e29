/*
 * Loads a level image with the optional objects text beside it, and answers one question about
 * that text by parsing it on each call. A level without an objects file is complete, while an
 * objects file that exists but cannot be read fails the whole load.
 */
#include "tools/levels/LevelSource.h"

#include <nlohmann/json.hpp>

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

bool LevelSource::HasHardOnlyObjects() const {
    if (objects.empty()) return false;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the answer is false.
    const nlohmann::json file = nlohmann::json::parse(objects, nullptr, false);
    if (!file.is_object() || !file.contains("cells") || !file["cells"].is_array()) return false;
    for (const nlohmann::json& cell : file["cells"]) {
        if (!cell.is_object()) continue;
        const auto hard = cell.find("hardOnly");
        if (hard != cell.end() && hard->is_boolean() && hard->get<bool>()) return true;
    }
    return false;
}

} // namespace levels
