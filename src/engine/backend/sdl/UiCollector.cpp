/*
 * Walks the object trees that hold switched-on canvases and turns what they show into a flat list
 * of draw items. Collect finds the top of each tree, visits it from parent to child while canvas,
 * sort order and clip are handed down, sorts the items and adds the focus frame last. Items from
 * the walk pass through Add, which stamps them with clip_, so Visit sets that first. The returned
 * list is reused and holds until the next Collect.
 */
#include "engine/backend/sdl/UiCollector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {

Color Times(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

UiItem Fill(const Rect& rect, const Color& colour) {
    UiItem item;
    item.rect = rect;
    item.colour = colour;
    return item;
}

Rect Inset(const Rect& rect, float share) {
    Vec2 margin = rect.size * share;
    return {rect.min + margin, rect.size - margin * 2.0f};
}

const Selectable* ControlOn(const GameObject& object) {
    for (const Selectable* control : object.GetComponents<Selectable>())
        if (control->enabled()) return control;
    return nullptr;
}

// Whether the object holds a canvas, switched on or not: a pointer comparison per component, not a
// cast.
bool HasCanvas(const GameObject& object) {
    // The lookup runs once, on the first call, so Canvas has to be registered before that.
    static const TypeInfo* const canvasType = Registry::Find(typeid(Canvas));
    for (const auto& component : object.components())
        if (&component->type() == canvasType) return true;
    return false;
}

Rect HandleOf(const Scrollbar& bar, const Rect& rect) {
    const bool horizontal = bar.direction == ScrollDirection::LeftToRight || bar.direction == ScrollDirection::RightToLeft;
    const bool reversed = bar.direction == ScrollDirection::RightToLeft || bar.direction == ScrollDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    const float length = rect.size[axis];
    const float handle = length * bar.size();
    // The handle travels only over the length it leaves free. On a bar of 200 with size 0.25 it is
    // 50 long and travels 150: value 0.2 puts it 30 from the low end, or 120 when reversed.
    const float along = reversed ? 1 - bar.value() : bar.value();
    Rect result = rect;
    result.min[axis] += along * (length - handle);
    result.size[axis] = handle;
    return result;
}

} // namespace

Color UiCollector::Tint(const Selectable* control) {
    if (!control) return {};
    // Disabled is tested first, so a control that stops being interactable while held down shows
    // its disabled colour.
    if (!control->IsInteractable()) return control->disabledColor;
    if (control->isPressed()) return control->pressedColor;
    return {};
}

const UiDrawList& UiCollector::Collect(double time) {
    time_ = time;
    sorted_.clear();
    FindTrees();
    for (GameObject* top : trees_) Visit(*top, nullptr, 0, std::nullopt);
    // The sort must be stable: items of equal order keep the order of the visit, parents below
    // their children.
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [](const Sorted& a, const Sorted& b) { return a.sortOrder < b.sortOrder; });
    list_.clear();
    for (Sorted& s : sorted_) list_.push_back(std::move(s.item));
    AddFocusRing();
    return list_;
}

// Where a walk from the scene's roots would first meet a canvas: the highest object with one above
// each switched-on canvas (nothing outside these trees is drawn), in hierarchy order.
void UiCollector::FindTrees() {
    trees_.clear();
    for (const Handle<Canvas>& on : UiSystem::Get().canvasesOn()) {
        const Canvas* canvas = on.Get();
        if (!canvas) continue;
        GameObject* top = &canvas->gameObject();
        // The climb goes on past the first canvas it meets, up to the root, so no tree can lie
        // inside another and nothing is collected twice.
        for (Transform* above = top->transform().parent(); above; above = above->parent())
            if (HasCanvas(above->gameObject())) top = &above->gameObject();
        trees_.push_back(top);
    }
    std::sort(trees_.begin(), trees_.end(), [this](GameObject* a, GameObject* b) { return Before(*a, *b); });
    // Canvases with a common top yield it once each; sorting has put these repeats side by side,
    // as unique needs.
    trees_.erase(std::unique(trees_.begin(), trees_.end()), trees_.end());
}

// Compares the two paths from the root down: the first level at which they part decides, by
// sibling index or, for different roots, by place in the engine's list. Equal paths give false, as
// std::sort requires.
bool UiCollector::Before(GameObject& a, GameObject& b) {
    auto chain = [](GameObject& object, std::vector<Transform*>& into) {
        into.clear();
        for (Transform* t = &object.transform(); t; t = t->parent()) into.push_back(t);
        std::reverse(into.begin(), into.end());
    };
    chain(a, chainA_);
    chain(b, chainB_);
    const size_t shared = std::min(chainA_.size(), chainB_.size());
    for (size_t level = 0; level < shared; ++level) {
        Transform* x = chainA_[level];
        Transform* y = chainB_[level];
        if (x == y) continue;
        if (level > 0) return x->GetSiblingIndex() < y->GetSiblingIndex();
        const std::vector<GameObject*>& roots = Engine::Get().roots();
        return std::find(roots.begin(), roots.end(), &x->gameObject()) <
               std::find(roots.begin(), roots.end(), &y->gameObject());
    }
    // One path is the start of the other, so the shorter one belongs to the ancestor.
    return chainA_.size() < chainB_.size();
}

// A frame around the control the keyboard's focus is on, over everything: it must be seen.
void UiCollector::AddFocusRing() {
    const Selectable* control = UiSystem::Get().keyboardFocus().shownControl();
    const auto* transform = control ? control->GetComponent<RectTransform>() : nullptr;
    if (!transform) return;
    // Five canvas units at scale 0.25 would be 1.25 pixels, so two is the least.
    const float width = std::max(2.0f, FocusRingWidth * transform->screenScale().y);
    const Rect inner = transform->screenRect();
    const Rect outer{inner.min - Vec2(width), inner.size + Vec2(width * 2)};
    // The bars lie just outside the control and cross at the corners, which cannot be seen in an
    // opaque colour. They go straight into the list, past Add, and so are not clipped.
    const Vec2 side{width, outer.size.y}, edge{outer.size.x, width};
    for (const Rect& bar : {Rect{outer.min, side}, Rect{{outer.max().x - width, outer.min.y}, side},
                            Rect{outer.min, edge}, Rect{{outer.min.x, outer.max().y - width}, edge}})
        list_.push_back(Fill(bar, FocusRingColour));
}

Vec2 UiCollector::SpriteSize(const std::string& sprite) const {
    return spriteSizes_ && !sprite.empty() ? spriteSizes_(sprite) : Vec2(0, 0);
}

void UiCollector::Visit(GameObject& object, const GameObject* canvas, int sortOrder, std::optional<Rect> clip) {
    if (!object.activeInHierarchy()) return;
    // Outside a canvas nothing is drawn, but a canvas further down may still be on.
    if (!canvas && !HasCanvas(object)) {
        for (Transform* child : object.transform().children()) Visit(child->gameObject(), nullptr, sortOrder, clip);
        return;
    }
    if (const auto* own = object.GetComponent<Canvas>()) {
        // A switched-off canvas hides its elements down to the next canvas that is on. A nested
        // canvas replaces the sort order it was handed rather than adding to it.
        canvas = own->enabled() ? &object : nullptr;
        sortOrder = own->sortOrder;
    }
    const auto* rectTransform = object.GetComponent<RectTransform>();
    // Set before the first Add and used up before the children are visited, since a visit to a
    // child may overwrite it.
    clip_ = clip;
    // An element wholly outside the clip is skipped alone: its children are still visited, as they
    // may reach inside.
    if (canvas && rectTransform && !(clip && clip->Intersect(rectTransform->screenRect()).Empty())) {
        const Rect rect = rectTransform->screenRect();
        const Selectable* control = ControlOn(object);
        const Color tint = Tint(control);
        const auto* button = dynamic_cast<const Button*>(control);
        const auto* shadow = object.GetComponent<Shadow>();
        if (shadow && !shadow->enabled()) shadow = nullptr;
        for (const auto& component : object.components()) {
            if (!component->enabled()) continue;
            if (const auto* image = dynamic_cast<const UiImage*>(component.get())) {
                const float scale = rectTransform->screenScale().y;
                const bool disabledLook = button && !button->IsInteractable() && !button->disabledSprite.empty();
                const std::string& sprite = disabledLook ? button->disabledSprite : image->sprite;
                const Rect drawn = image->preserveAspect ? image->DrawnRect(rect, SpriteSize(sprite)) : rect;
                if (shadow) AddShadow(sortOrder, *shadow, *image, drawn, scale, tint);
                UiItem item = Fill(drawn, Times(image->color, tint));
                item.cornerRadius = image->cornerRadius * scale;
                item.softness = item.cornerRadius > 0 ? 1 : 0;
                item.sprite = sprite;
                item.filled = image->type == ImageType::Filled;
                item.fillMethod = image->fillMethod;
                item.fillAmount = image->fillAmount();
                Add(sortOrder, std::move(item));
            } else if (const auto* text = dynamic_cast<const Text*>(component.get())) {
                UiItem item = Fill(rect, Times(text->color, tint));
                item.kind = UiItem::Kind::Label;
                item.text = text->text;
                const float scale = rectTransform->screenScale().y;
                const auto pixels = [scale](int size) {
                    // Size 14 at scale 1.5 gives 21. The floor of 1 also keeps a best-fit minimum
                    // from becoming 0, which would switch best fit off.
                    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
                };
                item.pixelSize = pixels(text->resizeTextForBestFit ? text->resizeTextMaxSize : text->fontSize);
                if (text->resizeTextForBestFit) item.smallestPixelSize = std::min(pixels(text->resizeTextMinSize), item.pixelSize);
                item.bold = text->bold;
                item.alignment = text->alignment;
                Add(sortOrder, std::move(item));
            }
        }
        // Added after the object's own graphics, so that a check mark, handle or input text lies
        // over the background.
        if (control) AddControl(sortOrder, *control, rect, tint);
    }
    const std::optional<Rect> below = canvas ? RectMask2D::ClipBelow(object, clip) : clip;
    for (Transform* child : object.transform().children()) Visit(child->gameObject(), canvas, sortOrder, below);
}

// The image's shape, moved and blurred; it fades with the image (an image fading in brings its
// shadow with it).
void UiCollector::AddShadow(int sortOrder, const Shadow& shadow, const UiImage& image, const Rect& rect, float scale,
                            Color tint) {
    // At least one pixel, because a softness of 0 would make the renderer ignore the rounded
    // corners.
    const float softness = std::max(shadow.softness * scale, 1.0f);
    Rect shape{rect.min + shadow.effectDistance * scale, rect.size};
    // The blur spreads half inside and half outside the shape's edge.
    shape = {shape.min - Vec2(softness / 2), shape.size + Vec2(softness)};
    Color colour = shadow.effectColor;
    colour.a *= image.color.a * tint.a;
    UiItem item = Fill(shape, colour);
    // The corners grow with the shape: radius 20 and softness 12 give a shape 6 wider on each side
    // with radius 26.
    item.cornerRadius = image.cornerRadius * scale + softness / 2;
    item.softness = softness;
    Add(sortOrder, std::move(item));
}

void UiCollector::AddControl(int sortOrder, const Selectable& control, const Rect& rect, Color tint) {
    if (const auto* toggle = dynamic_cast<const Toggle*>(&control)) {
        const float side = std::min(rect.size.x, rect.size.y);
        // The largest square that fits, at the left and centred in height. In 200 x 40 it is 40
        // wide, with a 3.2 border around the light field and a mark 20 wide.
        const Rect box{{rect.min.x, rect.min.y + (rect.size.y - side) / 2}, {side, side}};
        Add(sortOrder, Fill(box, Times({0.25f, 0.25f, 0.25f, 1}, tint)));
        Add(sortOrder, Fill(Inset(box, 0.08f), Times({0.95f, 0.95f, 0.95f, 1}, tint)));
        if (toggle->isOn()) Add(sortOrder, Fill(Inset(box, 0.25f), Times({0.22f, 0.6f, 0.28f, 1}, tint)));
    } else if (const auto* bar = dynamic_cast<const Scrollbar*>(&control)) {
        Add(sortOrder, Fill(HandleOf(*bar, rect), Times({1, 1, 1, 1}, tint)));
    } else if (const auto* field = dynamic_cast<const InputField*>(&control)) {
        AddInputText(sortOrder, *field, rect, tint);
    }
}

void UiCollector::AddInputText(int sortOrder, const InputField& field, const Rect& rect, Color tint) {
    const float padding = rect.size.y * 0.2f;
    UiItem item = Fill({rect.min + Vec2(padding, 0), rect.size - Vec2(padding * 2, 0)}, Times({0.1f, 0.1f, 0.1f, 1}, tint));
    item.kind = UiItem::Kind::Label;
    item.text = field.text();
    item.pixelSize = std::max(1, static_cast<int>(std::lround(rect.size.y * 0.55f)));
    item.alignment = TextAlign::MiddleLeft;
    // On for the first half of each second: at 2.3 it shows, at 2.7 it does not.
    item.caret = field.isFocused() && std::fmod(time_, 1.0) < 0.5;
    Add(sortOrder, std::move(item));
}

} // namespace eng
