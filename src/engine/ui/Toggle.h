#pragma once
// An on/off switch. A click flips it; every change, from the pointer or from code, runs the
// onValueChanged bindings with the new state. Setting the state it already has changes nothing
// and calls nothing.
#include <vector>

#include "engine/ui/Selectable.h"

namespace eng {

class Toggle : public Selectable {
public:
    std::vector<ValueBinding<bool>> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    // For code that shows a stored state without acting on it.
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

    void OnClick() override { SetIsOn(!isOn_); }

    static void Reflect(TypeBuilder<Toggle>& t);

private:
    bool isOn_ = true;
};

} // namespace eng
