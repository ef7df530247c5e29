/*
 * Works out which texts are visible on the screen by replaying the drawing order instead of
 * looking at pixels. Walk goes through the object tree once and collects the images and texts that
 * would be drawn, and ShownTexts then compares each text with what comes later in that list.
 * ReadableTexts and Shows are filters over its result, so a change to the rules in Walk reaches
 * all three. Positions in the list stand for depth, which is why it must be fully sorted before
 * anything is compared.
 */
#include "game/ui/ShownTexts.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace test {

namespace {

constexpr float Slack = 0.01f; // pixels of rounding

// One drawn image or text. The text member is filled in just for texts, and backdrop can be true
// just for images.
struct Drawn {
    int sortOrder = 0;
    std::string path;
    eng::Rect rect;
    bool isText = false;
    bool backdrop = false;
    ShownText text;
};

bool CoversTheScreen(const eng::Rect& rect) {
    const eng::Vec2 screen = eng::Input::screenSize();
    return rect.min.x <= 0 && rect.min.y <= 0 && rect.max().x >= screen.x && rect.max().y >= screen.y;
}

// The slash check keeps Canvas/Panel2 from counting as below Canvas/Panel. A path is not below
// itself.
bool Below(const std::string& path, const std::string& ancestor) {
    return path.size() > ancestor.size() && path.compare(0, ancestor.size(), ancestor) == 0 && path[ancestor.size()] == '/';
}

// In the order the window draws them: canvases by sort order, each element before its children;
// below a mask, only the part inside it.
class Walk {
public:
    explicit Walk(eng::Engine& engine) {
        for (eng::GameObject* root : engine.roots()) Visit(*root, "", 0, false, {}, std::nullopt);
        // The sort must be stable: elements with equal sort order keep the order of the walk,
        // which puts parents before children and earlier siblings before later ones.
        std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.sortOrder < b.sortOrder; });
    }
    std::vector<Drawn> drawn;

private:
    // The panels and the clip are passed by value, so what one branch adds does not leak into its
    // siblings.
    void Visit(eng::GameObject& object, const std::string& parentPath, int sortOrder, bool onCanvas,
               std::vector<eng::Rect> panels, std::optional<eng::Rect> clip) {
        if (!object.activeInHierarchy()) return;
        const std::string path = parentPath.empty() ? object.name() : parentPath + "/" + object.name();
        if (const auto* canvas = object.GetComponent<eng::Canvas>()) {
            // A nested canvas replaces both values for everything under it, so it can be drawn at
            // another depth than its parent.
            onCanvas = canvas->enabled();
            sortOrder = canvas->sortOrder;
        }
        const auto* rect = object.GetComponent<eng::RectTransform>();
        if (onCanvas && rect) {
            const eng::Rect screenRect = clip ? rect->screenRect().Intersect(*clip) : rect->screenRect();
            if (clip && (screenRect.size.x <= 0 || screenRect.size.y <= 0)) return; // masked away
            if (const auto* image = object.GetComponent<eng::UiImage>(); image && image->enabled()) {
                if (image->color.a > 0)
                    drawn.push_back({sortOrder, path, screenRect, false, CoversTheScreen(screenRect), {}});
                // Inserting at the front keeps the innermost first. This comes before the text is
                // looked at, so a text with an image on its own object counts that image as a
                // panel.
                panels.insert(panels.begin(), screenRect);
            }
            if (const auto* text = object.GetComponent<eng::Text>();
                text && text->enabled() && !text->text.empty() && text->color.a > 0)
                drawn.push_back({sortOrder, path, screenRect, true, false, {path, text->text, screenRect, panels, false, {}}});
        }
        // Updated after the object itself was handled, because a mask cuts its children and not
        // itself.
        if (onCanvas) clip = eng::RectMask2D::ClipBelow(object, clip);
        for (eng::Transform* child : object.transform().children())
            Visit(child->gameObject(), path, sortOrder, onCanvas, panels, clip);
    }
};

} // namespace

// Elements that merely touch do not overlap: one ending at 100 and one starting at 99.995 are
// within the rounding.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.min.x < b.max().x - Slack && b.min.x < a.max().x - Slack && a.min.y < b.max().y - Slack &&
           b.min.y < a.max().y - Slack;
}

bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
    return inner.min.x >= outer.min.x - Slack && inner.min.y >= outer.min.y - Slack &&
           inner.max().x <= outer.max().x + Slack && inner.max().y <= outer.max().y + Slack;
}

std::vector<ShownText> ShownTexts(eng::Engine& engine) {
    std::vector<Drawn> drawn = Walk(engine).drawn;
    const auto lastBackdrop = std::find_if(drawn.rbegin(), drawn.rend(), [](const Drawn& d) { return d.backdrop; });
    // The base of a reverse iterator points one past its element, so a backdrop at position 4
    // makes the top layer start at 5. With no backdrop it starts at the beginning and no text is
    // behind.
    const auto topLayer = lastBackdrop == drawn.rend() ? drawn.begin() : lastBackdrop.base();
    std::vector<ShownText> texts;
    for (auto d = drawn.begin(); d != drawn.end(); ++d) {
        if (!d->isText) continue;
        ShownText& text = d->text;
        text.behindBackdrop = d < topLayer;
        // Stops at the next backdrop, so a dimmed text lists the images of its own layer and not
        // those of the layers above. Ancestors are left out as the ground the text sits on.
        for (auto above = d + 1; above != drawn.end() && !above->backdrop; ++above)
            if (!above->isText && !Below(d->path, above->path) && Overlap(d->rect, above->rect))
                text.coveredBy.push_back(above->path);
        // Moving the text out is fine here, since later rounds read the path and rectangle of
        // Drawn and not those of its text.
        texts.push_back(std::move(text));
    }
    return texts;
}

std::vector<ShownText> ReadableTexts(eng::Engine& engine) {
    std::vector<ShownText> texts = ShownTexts(engine);
    std::erase_if(texts, [](const ShownText& t) { return t.behindBackdrop; });
    return texts;
}

bool Shows(eng::Engine& engine, const std::string& path) {
    const std::vector<ShownText> texts = ShownTexts(engine);
    return std::any_of(texts.begin(), texts.end(), [&](const ShownText& t) { return t.path == path; });
}

} // namespace test
