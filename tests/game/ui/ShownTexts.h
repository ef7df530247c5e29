#pragma once
// The texts a player can read on the screen now, with where they are. A text counts when it is
// active, on a switched-on canvas, not empty, not fully transparent and not masked away (a text
// partly outside a mask counts with the part inside). A backdrop (an image over
// the whole screen that is not fully transparent) puts everything drawn before it behind a modal
// layer: those texts are shown, but dimmed behind what lies on top.
#include <string>
#include <vector>

#include "engine/ui/Rect.h"

namespace eng {
class Engine;
}

namespace test {

struct ShownText {
    std::string path; // Canvas/Panel/txTitle
    std::string text;
    eng::Rect rect;
    // The rectangles of the drawn elements it sits on (its ancestors with an image), innermost first.
    std::vector<eng::Rect> panels;
    bool behindBackdrop = false;
    // The images drawn later in its layer, other than a backdrop, that reach over part of it.
    std::vector<std::string> coveredBy;
};

// In drawing order, bottom first.
std::vector<ShownText> ShownTexts(eng::Engine& engine);
// The texts of the top layer: those no backdrop covers.
std::vector<ShownText> ReadableTexts(eng::Engine& engine);
// Whether the text at this path is shown (dimmed or not).
bool Shows(eng::Engine& engine, const std::string& path);

bool Overlap(const eng::Rect& a, const eng::Rect& b);
bool Inside(const eng::Rect& inner, const eng::Rect& outer);

} // namespace test
