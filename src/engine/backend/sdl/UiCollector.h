#pragma once
// Gathers what the interface shows from the engine's controls: canvases by sort order (equal
// orders in hierarchy order), and within a canvas each element before its children. A control
// tints the graphics of its own object: darker while pressed, greyed out while it cannot be
// used. Toggles show a check box, scroll bars their handle, input fields their text.
#include "engine/backend/sdl/UiDrawList.h"

namespace eng {

class GameObject;
class Selectable;
class InputField;

class UiCollector {
public:
    static constexpr float PressedShade = 0.7f;
    static constexpr float DisabledShade = 0.78f;
    static constexpr float DisabledAlpha = 0.5f;

    // time: game time, for the text cursor's blink.
    const UiDrawList& Collect(double time);

    static Color Tint(const Selectable* control);

private:
    struct Sorted {
        int sortOrder;
        UiItem item;
    };
    void Visit(GameObject& object, const GameObject* canvas, int sortOrder);
    void AddControl(int sortOrder, const Selectable& control, const Rect& rect, Color tint);
    void AddInputText(int sortOrder, const InputField& field, const Rect& rect, Color tint);
    void Add(int sortOrder, UiItem item) { sorted_.push_back({sortOrder, std::move(item)}); }

    std::vector<Sorted> sorted_;
    UiDrawList list_;
    double time_ = 0;
};

} // namespace eng
