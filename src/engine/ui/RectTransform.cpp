/*
 * Turns anchors, pivot, size and local transform into a rectangle in screen pixels. Place asks
 * PlaceInside for the parent's placement, which calls Place on the nearest ancestor with a
 * rectangle, and so on up to a canvas. Nothing is stored, so each call sees the current screen and
 * tree.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Input.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace eng {

MUD_COMPONENT(RectTransform) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

Vec2 RectTransform::anchoredPosition() const { return Vec2(transform().localPosition()); }

void RectTransform::SetAnchoredPosition(Vec2 position) {
    const Vec3 local = transform().localPosition();
    transform().SetLocalPosition({position.x, position.y, local.z});
}

RectTransform::Placement RectTransform::OnCanvas(const Canvas& canvas) {
    const float scale = canvas.scaleFactor();
    return {{{0, 0}, Input::screenSize()}, {scale, scale}};
}

RectTransform::Placement RectTransform::PlaceInside(const Transform* parent) {
    for (const Transform* t = parent; t; t = t->parent()) {
        const GameObject& object = t->gameObject();
        // The canvas is tested first, as it covers the screen whatever its own RectTransform says.
        // Ancestors with neither component are passed over, their transforms ignored.
        if (const auto* canvas = object.GetComponent<Canvas>()) return OnCanvas(*canvas);
        if (const auto* rect = object.GetComponent<RectTransform>()) return rect->Place();
    }
    return {{{0, 0}, Input::screenSize()}, {1, 1}};
}

RectTransform::Placement RectTransform::Place() const {
    if (const auto* canvas = GetComponent<Canvas>()) return OnCanvas(*canvas);
    const Placement parent = PlaceInside(transform().parent());
    const Vec2 low = parent.rect.min + anchorMin * parent.rect.size;
    const Vec2 span = (anchorMax - anchorMin) * parent.rect.size;
    // Example: an 800x600 parent at the origin with scale 2, anchors and pivot 0.5, position (10,
    // 0) and sizeDelta (100, 50). The pivot lands on (420, 300), the size is 200x100 and the lower
    // left corner (320, 250).
    const Vec2 pivotPoint = low + span * pivot + anchoredPosition() * parent.scale;
    const Vec2 ownScale = Vec2(transform().localScale());
    // The object's own scale changes the size but not the pivot point, so it grows around its
    // pivot.
    const Vec2 size = (span + sizeDelta * parent.scale) * ownScale;
    return {{pivotPoint - pivot * size, size}, parent.scale * ownScale};
}

} // namespace eng
