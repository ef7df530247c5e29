#pragma once
// The placement of an interface element, relative to the rectangle of its parent element (the
// nearest ancestor with a RectTransform; the screen for a canvas and for the elements of none).
//
// anchorMin and anchorMax pick two corners inside the parent rectangle, as fractions 0..1 of its
// width and height: equal anchors pin the element to one point, different ones stretch it with the
// parent. The element's size is the span between its anchors plus sizeDelta. pivot (0..1 of the
// element's own size) is the point that sits at the anchor point (the anchors' corners mixed by the
// pivot) moved by the anchored position: the x and y of the object's local position. sizeDelta and
// the anchored position are in the canvas's units (pixels unless its CanvasScaler says otherwise).
// The object's local scale grows the element about its pivot, together with its children.
// Rotation plays no part: interface rectangles stay upright.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    // Where the element is on the screen now, in pixels (Input::screenSize).
    Rect screenRect() const { return Place().rect; }
    // Screen pixels per unit of the element's own contents (its font sizes, its children's
    // offsets): the canvas's scale times the local scales down to the element.
    Vec2 screenScale() const { return Place().scale; }

private:
    struct Placement {
        Rect rect;
        Vec2 scale; // pixels per unit of the element's contents
    };
    Placement Place() const;
    static Placement PlaceInside(const Transform* parent);
    static Placement OnCanvas(const Canvas& canvas);
};

} // namespace eng
