#pragma once
// A line or block of text. Which font draws it (a CJK face for Chinese labels) is the window's
// choice; the text only says how big, how heavy and where in its rectangle.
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
};

} // namespace eng
