// The theme: styles named in one file give elements their look when a scene or template is read.
#include <gtest/gtest.h>

#include "SceneFolder.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace {

using eng::Json;

// Loads a one-element scene beside a theme file and compares the element's components with the
// values the theme gives. ThemedScene wraps the components in scene text, Styled writes the theme
// and then loads that text, and the tests read the result through Get. The test of mistakes goes
// without Styled, because it swaps the theme from case to case and has to catch the load error
// itself. Colours appear both as palette names and as four plain numbers, so both forms get read.
const char* Theme = R"({
  "palette": {"surface": [1, 0.9, 0.8, 1], "ink": [0.1, 0.1, 0.2, 1], "shade": [0, 0, 0, 0.3]},
  "type": {"title": {"fontSize": 48, "bold": true}, "body": {"fontSize": 28}},
  "styles": {
    "panel": {"image": {"color": "surface", "cornerRadius": 24},
              "shadow": {"color": "shade", "distance": [0, -6], "softness": 16}},
    "title": {"text": {"color": "ink", "type": "title"}},
    "button": {"image": {"color": [0.2, 0.6, 0.3, 1], "cornerRadius": 18},
               "control": {"pressedColor": [0.8, 0.8, 0.8, 1], "disabledColor": [0.5, 0.5, 0.5, 0.6]}}}})";

// The nesting fixes the path "Canvas/el" that Styled::Get asks for; renaming either object here
// breaks every lookup there.
std::string ThemedScene(const Json& components) {
    return Json{{"objects", {{{"name", "Canvas"}, {"children", {{{"name", "el"}, {"components", components}}}}}}}}.dump();
}

// A fresh content folder with the theme, holding one element with these components.
class Styled {
public:
    // The theme has to be on disk before LoadText, since styles are applied while the scene is
    // read. A load error leaves the constructor as an exception and fails the test.
    explicit Styled(const Json& components) {
        folder.Write("ui/theme.json", Theme);
        folder.LoadText(ThemedScene(components));
    }
    // The reference points into the loaded scene, so the Styled object must outlive it.
    template <class T>
    const T& Get() {
        return folder.Get<T>("Canvas/el");
    }
    test::SceneFolder folder;
};

TEST(UiTheme, APanelStyleGivesColourCornersAndShadow) {
    // The element's own red differs from the surface colour in every channel but red and alpha, so
    // a style that failed to win would show.
    Styled panel({{"Image", {{"color", {1, 0, 0, 1}}}}, {"UiStyle", {{"style", "panel"}}}});
    const auto& image = panel.Get<eng::UiImage>();
    EXPECT_EQ(image.color, (eng::Color{1, 0.9f, 0.8f, 1})) << "the style's colour, not the element's own";
    EXPECT_FLOAT_EQ(image.cornerRadius, 24);
    const auto& shadow = panel.Get<eng::Shadow>();
    EXPECT_EQ(shadow.effectColor, (eng::Color{0, 0, 0, 0.3f}));
    EXPECT_EQ(shadow.effectDistance, eng::Vec2(0, -6));
    EXPECT_FLOAT_EQ(shadow.softness, 16);
}

TEST(UiTheme, ATextStyleGivesAStepOfTheTypeScaleAndKeepsTheWords) {
    // The style names the step "title", and that step holds 48 and bold: the authored 10 must give
    // way, while the words, which no style sets, stay.
    Styled title({{"Text", {{"text", "Mudslide"}, {"fontSize", 10}}}, {"UiStyle", {{"style", "title"}}}});
    const auto& text = title.Get<eng::Text>();
    EXPECT_EQ(text.fontSize, 48);
    EXPECT_TRUE(text.bold);
    EXPECT_EQ(text.color, (eng::Color{0.1f, 0.1f, 0.2f, 1}));
    EXPECT_EQ(text.text, "Mudslide");
}

TEST(UiTheme, AControlStyleGivesThePressedAndDisabledTints) {
    // The Image is there because the button style has an image part too, and a style part without
    // its component is a load error.
    Styled control({{"Image", Json::object()}, {"Button", Json::object()}, {"UiStyle", {{"style", "button"}}}});
    const auto& button = control.Get<eng::Button>();
    EXPECT_EQ(button.pressedColor, (eng::Color{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_EQ(button.disabledColor, (eng::Color{0.5f, 0.5f, 0.5f, 0.6f}));
}

TEST(UiTheme, MistakesStopTheLoadNamingTheirPlace) {
    // Each case pairs a theme and components with a fragment the message must contain. The second
    // puts a text style on an element with no Text; the last misspells a key inside a style.
    const struct {
        const char* theme;
        Json components;
        const char* says;
    } cases[] = {
        {Theme, {{"Image", Json::object()}, {"UiStyle", {{"style", "pannel"}}}}, "no style 'pannel'"},
        {Theme, {{"Image", Json::object()}, {"UiStyle", {{"style", "title"}}}}, "styles a Text"},
        {R"({"styles": {"panel": {"image": {"color": "sea"}}}})", {{"Image", Json::object()}, {"UiStyle", {{"style", "panel"}}}},
         "no colour 'sea'"},
        {R"({"styles": {"t": {"text": {"type": "huge"}}}})", {{"Text", Json::object()}, {"UiStyle", {{"style", "t"}}}},
         "no step 'huge'"},
        {R"({"styles": {"panel": {"image": {"colour": [1, 1, 1, 1]}}}})",
         {{"Image", Json::object()}, {"UiStyle", {{"style", "panel"}}}}, "colour"},
    };
    for (const auto& c : cases) {
        test::SceneFolder folder;
        folder.Write("ui/theme.json", c.theme);
        try {
            folder.LoadText(ThemedScene(c.components));
            // Reached when the faulty scene loads after all. ADD_FAILURE doesn't leave the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << "loaded: " << c.says;
        } catch (const eng::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

} // namespace
