#pragma once
// Gathers what the interface shows from the engine's controls: canvases by sort order (equal
// orders in hierarchy order), and within a canvas each element before its children. A control
// tints the graphics of its own object by its pressed and disabled colours. An image with a
// Shadow on its object is drawn over its shadow. Toggles show a check box, scroll bars their
// handle, input fields their text. What lies below a RectMask2D is clipped to it: an element
// wholly outside is left out, one across its edge carries the clip. The control the keyboard's
// focus is on gets a frame around it, drawn last. An image that preserves its aspect is drawn,
// with its shadow, where its sprite fits: the collector is told the sprites' sizes.
#include <functional>

#include "engine/backend/sdl/UiDrawList.h"

namespace eng {

class GameObject;
class Selectable;
class Transform;
class InputField;
class Shadow;
class UiImage;

class UiCollector {
public:
    // A sprite's size in pixels by name (zero when unknown, as for no sprite).
    using SpriteSizes = std::function<Vec2(const std::string& sprite)>;
    explicit UiCollector(SpriteSizes spriteSizes = {}) : spriteSizes_(std::move(spriteSizes)) {}

    // time: game time, for the text cursor's blink.
    const UiDrawList& Collect(double time);

    static Color Tint(const Selectable* control);
    // The keyboard focus's frame: its width in canvas units, and its colour.
    static constexpr float FocusRingWidth = 5;
    static constexpr Color FocusRingColour{1, 0.84f, 0.2f, 1};

private:
    struct Sorted {
        int sortOrder;
        UiItem item;
    };
    void FindTrees();
    // Whether a comes before b in the hierarchy, parents before their children.
    bool Before(GameObject& a, GameObject& b);
    void Visit(GameObject& object, const GameObject* canvas, int sortOrder, std::optional<Rect> clip);
    void AddShadow(int sortOrder, const Shadow& shadow, const UiImage& image, const Rect& rect, float scale, Color tint);
    void AddControl(int sortOrder, const Selectable& control, const Rect& rect, Color tint);
    void AddFocusRing();
    Vec2 SpriteSize(const std::string& sprite) const;
    void AddInputText(int sortOrder, const InputField& field, const Rect& rect, Color tint);
    void Add(int sortOrder, UiItem item) {
        item.clip = clip_;
        sorted_.push_back({sortOrder, std::move(item)});
    }

    SpriteSizes spriteSizes_;
    std::vector<GameObject*> trees_;
    std::vector<Transform*> chainA_, chainB_; // kept for their storage
    std::vector<Sorted> sorted_;
    UiDrawList list_;
    double time_ = 0;
    std::optional<Rect> clip_; // of the element being collected
};

} // namespace eng
