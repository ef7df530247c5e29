#pragma once
// Pictures from the content folder as textures, each read once. A picture that cannot be read is
// reported once and drawn as plain white, so the colour it is tinted with still shows.
#include <map>
#include <memory>
#include <string>

#include "engine/backend/sdl/GlTexture.h"

namespace eng {

class TextureCache {
public:
    TextureCache();

    // A content path ("textures/mud.png"); empty gives white.
    const GlTexture& Get(const std::string& path);
    // An interface sprite by name: content/sprites/<name>.png.
    const GlTexture& Sprite(const std::string& name);
    const GlTexture& white() const { return *white_; }

private:
    std::unique_ptr<GlTexture> white_;
    std::map<std::string, std::unique_ptr<GlTexture>> loaded_; // null: could not be read
};

} // namespace eng
