#pragma once
// Draws the interface over the scene, in screen pixels: quads for images (whole or the share a
// filled one shows), pictures of texts placed as their alignment says, the text cursor.
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/backend/sdl/GlFlatMesh.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/LazyProgram.h"
#include "engine/backend/sdl/ShaderSources.h"
#include "engine/backend/sdl/ScreenVeils.h"
#include "engine/backend/sdl/UiDrawList.h"

namespace eng {

class GlTexture;
class TextCache;
class TextureCache;

class UiRenderer {
public:
    UiRenderer(TextureCache& textures, TextCache& texts);

    // The veils among the items are not drawn: they are taken into what lies below them.
    void Draw(const UiDrawList& items, int width, int height, const ScreenVeils& veils);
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
    // The quads added from here on show this texture, and are cut to their rounded box or not.
    void Use(const GlTexture& texture, bool rounded);
    // What follows is drawn only inside the clip (none: anywhere).
    void Clip(const std::optional<Rect>& clip);
    // What follows is seen through this veil (Veil::uniform).
    void UnderVeil(const Vec4& veil);
    void EndRun();
    void DrawRuns(const glm::mat4& matrix);
    static void Scissor(const std::optional<Rect>& clip);
    GlProgram& ProgramFor(bool textured, bool rounded);

    // Vertices drawn with one texture, one clip, one veil and one program.
    struct Run {
        const GlTexture* texture = nullptr;
        bool rounded = false;
        std::optional<Rect> clip;
        Vec4 veil = Veil{}.uniform();
        size_t first = 0, count = 0;
    };

    TextureCache& textures_;
    TextCache& texts_;
    std::map<std::pair<bool, bool>, std::unique_ptr<GlProgram>> programs_; // by textured, rounded
    LazyStage vertex_{"interface", GlStage::Kind::Vertex, ShaderSources::Flat.vertex}; // shared by the programs
    GlFlatMesh mesh_;
    std::vector<FlatVertex> vertices_;
    std::vector<Run> runs_;
    Run run_; // the one being added to
    int drawCalls_ = 0;
};

} // namespace eng
