/*
 * Draws the interface's item list, joining neighbouring items into one draw call where they allow
 * it. Draw turns the items into triangles in one shared vertex list and cuts it into runs with the
 * same texture, rounding, clip and veil; DrawRuns uploads everything once and draws run by run.
 * Clip, UnderVeil and Use must come before the vertices they apply to, because each closes the
 * open run before it changes the state.
 */
#include "engine/backend/sdl/UiRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/sdl/ColorVector.h"
#include "engine/backend/sdl/ShaderSources.h"
#include "engine/backend/sdl/TextCache.h"
#include "engine/backend/sdl/TextureCache.h"

namespace eng {

namespace {

TextJustify JustifyOf(TextAlign alignment) {
    switch (alignment) {
    case TextAlign::UpperCenter:
    case TextAlign::MiddleCenter:
    case TextAlign::LowerCenter: return TextJustify::Centre;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight: return TextJustify::Right;
    default: return TextJustify::Left;
    }
}

// 0 top, 1 middle, 2 bottom.
int RowOf(TextAlign alignment) { return static_cast<int>(alignment) / 3; }

// Where a ray from the centre of a rectangle at this angle (clockwise from straight up) leaves it.
Vec2 EdgePoint(const Rect& rect, float angle) {
    const Vec2 direction(std::sin(angle), std::cos(angle));
    const Vec2 half = rect.size * 0.5f;
    // The nearer edge ends the ray: in 200 x 100 it stops after 50 straight up and after 100 to
    // the right. A direction almost parallel to a pair of edges leaves that pair out, to avoid
    // dividing by zero.
    float reach = 1e30f;
    if (std::abs(direction.x) > 1e-6f) reach = std::min(reach, half.x / std::abs(direction.x));
    if (std::abs(direction.y) > 1e-6f) reach = std::min(reach, half.y / std::abs(direction.y));
    return rect.center() + direction * reach;
}

} // namespace

UiRenderer::UiRenderer(TextureCache& textures, TextCache& texts) : textures_(textures), texts_(texts) {}

GlProgram& UiRenderer::ProgramFor(bool textured, bool rounded) {
    std::unique_ptr<GlProgram>& program = programs_[{textured, rounded}];
    if (!program)
        program = std::make_unique<GlProgram>("interface", vertex_.get(), ShaderSources::FlatFragment(textured, rounded).c_str());
    return *program;
}

Rect UiRenderer::Place(const Rect& rect, Vec2 size, TextAlign alignment) {
    float x = rect.min.x;
    switch (JustifyOf(alignment)) {
    case TextJustify::Left: break;
    case TextJustify::Centre: x += (rect.size.x - size.x) / 2; break;
    case TextJustify::Right: x += rect.size.x - size.x; break;
    }
    float y = rect.min.y;
    switch (RowOf(alignment)) {
    // y runs upwards, so the top row starts at the rectangle's high edge less the height of the
    // picture.
    case 0: y += rect.size.y - size.y; break;
    case 1: y += (rect.size.y - size.y) / 2; break;
    default: break;
    }
    // Whole pixels keep the glyphs sharp.
    return {{std::round(x), std::round(y)}, size};
}

void UiRenderer::Draw(const UiDrawList& items, int width, int height, const ScreenVeils& veils) {
    drawCalls_ = 0;
    vertices_.clear();
    runs_.clear();
    run_ = Run{};
    for (size_t i = 0; i < items.size(); ++i) {
        // Veils are skipped as items and reach what lies under them through a uniform instead.
        // They are known by index, so veils must have been worked out from this very list.
        if (veils.IsVeil(i)) continue;
        const UiItem& item = items[i];
        Clip(item.clip);
        UnderVeil(veils.Over(i).uniform());
        if (item.kind == UiItem::Kind::Fill)
            AddFill(item);
        else
            AddLabel(item);
    }
    EndRun();
    DrawRuns(glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
}

void UiRenderer::DrawRuns(const glm::mat4& matrix) {
    if (runs_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    // Quads turn anticlockwise and the radial fan clockwise, so culling would lose one of them.
    // Without a depth test the order of the list alone decides what lies on top.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    mesh_.Upload(vertices_);
    const GlProgram* current = nullptr;
    for (const Run& run : runs_) {
        GlProgram& program = ProgramFor(run.texture != &textures_.white(), run.rounded);
        if (&program != current) {
            // A uniform belongs to its program, so matrix and texture unit are set again at each
            // change.
            program.Use();
            program.Set("uMatrix", matrix);
            program.Set("uTexture", 0);
            current = &program;
        }
        Scissor(run.clip);
        program.Set("uVeil", run.veil);
        run.texture->Bind(0);
        mesh_.Draw(run.first, run.count);
        ++drawCalls_;
    }
    // Left on, the last clip would also limit later clears and draws.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiRenderer::Scissor(const std::optional<Rect>& clip) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // Rounded outwards so that partly covered pixels stay: 10.4 to 50.2 becomes 10 to 51.
    const Vec2 low(std::floor(clip->min.x), std::floor(clip->min.y));
    const Vec2 high(std::ceil(clip->max().x), std::ceil(clip->max().y));
    glScissor(static_cast<GLint>(low.x), static_cast<GLint>(low.y), static_cast<GLsizei>(high.x - low.x),
              static_cast<GLsizei>(high.y - low.y));
}

void UiRenderer::Clip(const std::optional<Rect>& clip) {
    if (clip.has_value() == run_.clip.has_value() &&
        (!clip || (clip->min == run_.clip->min && clip->size == run_.clip->size)))
        return;
    EndRun();
    run_.clip = clip;
}

void UiRenderer::UnderVeil(const Vec4& veil) {
    if (veil == run_.veil) return;
    EndRun();
    run_.veil = veil;
}

void UiRenderer::Use(const GlTexture& texture, bool rounded) {
    if (run_.texture == &texture && run_.rounded == rounded) return;
    EndRun();
    run_.texture = &texture;
    run_.rounded = rounded;
}

// What was added since the last run ends goes in one draw.
void UiRenderer::EndRun() {
    // A run without vertices is not kept, so changes of state with nothing drawn between them cost
    // no draw call. The next run starts where this one ended and inherits its state.
    run_.count = vertices_.size() - run_.first;
    if (run_.count > 0 && run_.texture) runs_.push_back(run_);
    run_.first = vertices_.size();
}

void UiRenderer::Quad(const Rect& rect, Vec2 uvMin, Vec2 uvMax, const Color& colour, const Rect& box, float radius,
                      float softness) {
    const Vec4 c = ToVec4(colour);
    const Vec4 shape(box.size * 0.5f, radius, softness);
    const Vec2 centre = box.center();
    // Besides its place, each vertex carries its offset from the centre of box and the box's half
    // size, from which the shader can find the rounded edge.
    auto vertex = [&](Vec2 p, Vec2 uv) { return FlatVertex{{p.x, p.y, 0}, uv, c, p - centre, shape}; };
    const Vec2 low = rect.min, high = rect.max();
    const FlatVertex a = vertex(low, uvMin), b = vertex({high.x, low.y}, {uvMax.x, uvMin.y});
    const FlatVertex d = vertex(high, uvMax), e = vertex({low.x, high.y}, {uvMin.x, uvMax.y});
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void UiRenderer::AddFill(const UiItem& item) {
    if (item.colour.a <= 0 || item.rect.size.x <= 0 || item.rect.size.y <= 0) return;
    const float amount = item.filled ? item.fillAmount : 1;
    if (amount <= 0) return;
    // A full radial image needs no fan and goes out as a quad. The fan's vertices carry no box, so
    // it is drawn without rounding.
    const bool radial = amount < 1 && item.fillMethod == FillMethod::Radial360;
    // Only quads cut to a rounded box pay for working out the box's edge.
    Use(textures_.Sprite(item.sprite), item.softness > 0 && !radial);
    if (radial) return RadialFill(item);
    Rect shown = item.rect;
    Vec2 uvMax(1, 1);
    if (amount < 1) {
        const int axis = item.fillMethod == FillMethod::Horizontal ? 0 : 1;
        // Position and texture are cut by the same share, so the picture is cropped, not squeezed:
        // 0.25 of 200 shows 50 pixels and the first quarter of the sprite. The rounding still
        // follows the whole rectangle.
        shown.size[axis] *= amount;
        uvMax[axis] = amount;
    }
    Quad(shown, {0, 0}, uvMax, item.colour, item.rect, item.cornerRadius, item.softness);
}

// A countdown ring: the share swept clockwise from the top, as a fan from the centre. The
// rectangle's edges are straight between its corners, so the fan needs only those as steps.
void UiRenderer::RadialFill(const UiItem& item) {
    const Vec4 c = ToVec4(item.colour);
    const Rect& rect = item.rect;
    auto vertexAt = [&](float angle) {
        const Vec2 p = EdgePoint(rect, angle);
        return FlatVertex{{p.x, p.y, 0}, (p - rect.min) / rect.size, c};
    };
    const float sweep = 2 * Pi * item.fillAmount;
    // Angle from straight up to the upper right corner: 63.4 degrees for 200 x 100. A share of 0.5
    // sweeps to 180 and passes the corners at 63.4 and 116.6, which gives three triangles.
    const float corner = std::atan2(rect.size.x, rect.size.y);
    std::vector<float> steps{0};
    for (float angle : {corner, Pi - corner, Pi + corner, 2 * Pi - corner})
        if (angle < sweep) steps.push_back(angle);
    steps.push_back(sweep);
    const Vec2 middle = rect.center();
    const FlatVertex centre{{middle.x, middle.y, 0}, {0.5f, 0.5f}, c};
    for (size_t i = 0; i + 1 < steps.size(); ++i)
        vertices_.insert(vertices_.end(), {centre, vertexAt(steps[i]), vertexAt(steps[i + 1])});
}

void UiRenderer::AddLabel(const UiItem& item) {
    if (item.colour.a <= 0) return;
    const int wrap = static_cast<int>(std::max(item.rect.size.x, 0.0f));
    const int size = texts_.DrawnSize(item);
    const GlTexture* picture = texts_.Get(item.text, size, item.bold, wrap, JustifyOf(item.alignment));
    // An empty text has no picture, but a caret still needs a line to stand on, so a box of zero
    // width and one text size high is placed.
    Rect placed = Place(item.rect, picture ? Vec2(picture->width(), picture->height()) : Vec2(0, size),
                        item.alignment);
    if (picture) {
        Use(*picture, false);
        Quad(placed, {0, 0}, {1, 1}, item.colour);
    }
    if (item.caret) {
        Use(textures_.white(), false);
        const float height = static_cast<float>(size);
        // Centred on the picture's height, one pixel after its end; at size 24 the caret is 2
        // wide.
        const float bottom = placed.min.y + (placed.size.y - height) / 2;
        Quad({{placed.max().x + 1, bottom}, {std::max(1.0f, height / 12), height}}, {0, 0}, {1, 1}, item.colour);
    }
}

} // namespace eng
