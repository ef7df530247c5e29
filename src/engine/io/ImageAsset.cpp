// PNG images as content assets (level images are read pixel by pixel).
#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/io/Png.h"

namespace eng {

namespace {
[[maybe_unused]] const bool imageAssetRegistered =
    Assets::RegisterLoader(typeid(Image), [](const std::filesystem::path& file, const std::string& path) {
        std::string error;
        std::optional<Image> image = ReadPng(file, &error);
        if (!image) throw LoadError(path, "", "", "not a readable PNG image: " + error);
        return std::shared_ptr<void>(std::make_shared<Image>(std::move(*image)));
    });
} // namespace

} // namespace eng
