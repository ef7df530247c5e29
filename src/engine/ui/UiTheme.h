#pragma once
// The look of every screen, in one content file (ui/theme.json): a palette of named colours, a
// type scale of named text sizes, and named styles built from them. A style says how an element
// looks: its image (colour, rounded corners), its text (colour, a step of the type scale), its
// shadow and, for a control, its pressed and disabled tints. Elements take a style with UiStyle.
#include <map>
#include <optional>
#include <string>

#include "engine/core/JsonFwd.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"

namespace eng {

class GameObject;

struct UiTypeStep {
    int fontSize = 14;
    bool bold = false;
};

struct UiStyleSheet {
    struct ImageLook {
        Color color;
        float cornerRadius = 0;
    };
    struct TextLook {
        Color color;
        UiTypeStep type;
    };
    struct ShadowLook {
        Color color;
        Vec2 distance{0, 0};
        float softness = 0;
    };
    struct ControlLook {
        Color pressedColor, disabledColor;
    };
    std::optional<ImageLook> image;
    std::optional<TextLook> text;
    std::optional<ShadowLook> shadow;
    std::optional<ControlLook> control;
};

class UiTheme {
public:
    static constexpr const char* DefaultPath = "ui/theme.json";

    static UiTheme Read(const Json& file, LoadContext& ctx);

    const UiStyleSheet* Find(const std::string& style) const;
    // Gives the object's graphics, shadow and control the style's look; fails, naming what is
    // missing, when the style sets an image or a text the object does not have.
    void Apply(const std::string& style, GameObject& object, LoadContext& ctx) const;

private:
    friend class ThemeReader;
    std::map<std::string, Color> palette_;
    std::map<std::string, UiTypeStep> typeScale_;
    std::map<std::string, UiStyleSheet> styles_;
};

} // namespace eng
