#pragma once
// Draws the interface over the scene, in screen pixels: quads for images (whole or the share a
// filled one shows), pictures of texts placed as their alignment says, the text cursor.
#include <optional>
#include <vector>

#include "engine/backend/sdl/GlFlatMesh.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/UiDrawList.h"

namespace eng {

class GlTexture;
class TextCache;
class TextureCache;

class UiRenderer {
public:
    UiRenderer(TextureCache& textures, TextCache& texts);

    void Draw(const UiDrawList& items, int width, int height);
    int drawCalls() const { return drawCalls_; }

    // Where a picture of a text of this size goes inside its rectangle.
    static Rect Place(const Rect& rect, Vec2 size, TextAlign alignment);

private:
    void AddFill(const UiItem& item);
    void AddLabel(const UiItem& item);
    // box, radius and softness: the rounded box the quad shows (a softness of 0 shows all of it).
    void Quad(const Rect& rect, Vec2 uvMin, Vec2 uvMax, const Color& colour, const Rect& box = {}, float radius = 0,
              float softness = 0);
    void RadialFill(const UiItem& item);
    void Use(const GlTexture& texture);
    void Flush();
    // What follows is drawn only inside the clip (none: anywhere).
    void Clip(const std::optional<Rect>& clip);

    TextureCache& textures_;
    TextCache& texts_;
    GlProgram program_;
    GlFlatMesh mesh_;
    std::vector<FlatVertex> vertices_;
    const GlTexture* texture_ = nullptr;
    std::optional<Rect> clip_;
    int drawCalls_ = 0;
};

} // namespace eng
