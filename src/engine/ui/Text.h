#pragma once
// A line or block of text. Which font draws it (a CJK face for Chinese labels) is the window's
// choice; the text only says how big, how heavy and where in its rectangle. A text sized for best
// fit is drawn at the largest size from resizeTextMinSize to resizeTextMaxSize at which it fits
// its rectangle (its fontSize aside), so a long word of one language does not spill out.
#include <string>

#include "engine/ui/Graphic.h"

namespace eng {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    TextAlign alignment = TextAlign::UpperLeft;
    bool bold = false;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
};

} // namespace eng
