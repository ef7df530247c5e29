#pragma once
// A tip that shows for a moment: show() puts it up, and it goes away by itself 2 s later.
#include "engine/core/Component.h"

namespace ui {

class AdsTips : public eng::Component {
public:
    static constexpr float ShownSeconds = 2.0f;
    static inline eng::Handle<AdsTips> instance;

    eng::Handle<eng::GameObject> adsTips;
    float timer = 0;

    void Awake() override;
    void Update() override;

    void show();
};

} // namespace ui
