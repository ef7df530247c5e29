#pragma once
// A window onto content wider than itself: the content, pinned by its left edge to the window's
// left edge, slides across it as the horizontal scroll bar says (0 shows the content's left end,
// 1 its right end). With a RectMask2D on the same object only the part in the window is drawn.
#include "engine/core/Component.h"

namespace eng {

class RectTransform;
class Scrollbar;

class ScrollRect : public Component {
public:
    Handle<RectTransform> content;
    Handle<Scrollbar> horizontalScrollbar;

    // After every Update, so that a bar moved by code or by the pointer shows in the same frame.
    void LateUpdate() override;
    // Places the content for the bar's position now.
    void Place();
};

} // namespace eng
