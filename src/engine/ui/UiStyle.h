#pragma once
// Gives its object a style of the theme (ui/theme.json) once the scene or template that holds it
// has been read: the style's colours, corners, shadow and text size replace what the object's
// own image, text and control were given, so a styled element changes with the theme alone. An
// unknown style, or a style that needs an image or text the object lacks, stops the load.
#include <string>

#include "engine/core/Component.h"

namespace eng {

class UiStyle : public Component {
public:
    std::string style;
};

} // namespace eng
