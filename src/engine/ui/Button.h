#pragma once
// A button: a click (press and release over it) runs its onClick bindings. A non-interactable
// button shows disabledSprite in place of its image's sprite, when it has one.
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable {
public:
    std::vector<Binding> onClick;
    std::string disabledSprite;

    void OnClick() override { InvokeAll(onClick); }
};

} // namespace eng
