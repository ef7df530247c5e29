/*
 * Looks up textures by content path, reads a picture on the first request for it and falls back to
 * a single white pixel; nothing is removed, so the references stay good as long as the cache
 * lives.
 */
#include "engine/backend/sdl/TextureCache.h"

#include "engine/core/Assets.h"
#include "engine/device/Log.h"

namespace eng {

TextureCache::TextureCache() {
    const Rgba white{255, 255, 255, 255};
    white_ = std::make_unique<GlTexture>(1, 1, &white, TextureFilter::Nearest);
}

const GlTexture& TextureCache::Get(const std::string& path) {
    if (path.empty()) return *white_;
    auto found = loaded_.find(path);
    if (found == loaded_.end()) {
        std::string error;
        std::optional<Image> image = ReadPng(Assets::ContentDir() / path, &error);
        if (!image) Log::Warning("cannot show the picture " + path + ": " + error);
        // A null entry marks a failed read, so neither the file nor the warning comes up again.
        found = loaded_.emplace(path, image ? std::make_unique<GlTexture>(*image) : nullptr).first;
    }
    return found->second ? *found->second : *white_;
}

const GlTexture& TextureCache::Sprite(const std::string& name) {
    return name.empty() ? *white_ : Get("sprites/" + name + ".png");
}

} // namespace eng
