#pragma once
// Scene-file pieces for interface tests: elements centred on the screen with an offset and a size
// in pixels, and probe calls naming who was clicked.
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Json.h"

namespace test {

inline eng::Json Say(const std::string& text) {
    return {{"target", "Target"}, {"component", "TestProbe"}, {"call", "Say"}, {"arg", text}};
}

// An element whose centre is offset from its parent's centre.
inline eng::Json Element(const std::string& name, float x, float y, float width, float height, eng::Json components) {
    components["RectTransform"] = {{"sizeDelta", {width, height}}};
    return {{"name", name}, {"position", {x, y, 0}}, {"components", std::move(components)}};
}

// A button with a picture that says its name when clicked.
inline eng::Json ButtonElement(const std::string& name, float x, float y, float size, eng::Json button = eng::Json::object()) {
    button["onClick"] = {Say(name)};
    return Element(name, x, y, size, size, {{"Image", eng::Json::object()}, {"Button", std::move(button)}});
}

inline eng::Json CanvasObject(const std::string& name, int sortOrder, eng::Json children) {
    return {{"name", name}, {"components", {{"Canvas", {{"sortOrder", sortOrder}}}}}, {"children", std::move(children)}};
}

inline eng::Json SceneOf(eng::Json objects) {
    objects.push_back({{"name", "Target"}, {"components", {{"TestProbe", eng::Json::object()}}}});
    return {{"objects", std::move(objects)}};
}

// Sets the screen size for one test.
class ScreenSize {
public:
    explicit ScreenSize(eng::Vec2 size) : previous_(eng::Input::screenSize()) { eng::Input::SetScreenSize(size); }
    ~ScreenSize() { eng::Input::SetScreenSize(previous_); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;

private:
    eng::Vec2 previous_;
};

} // namespace test
