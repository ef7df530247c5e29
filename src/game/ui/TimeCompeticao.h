#pragma once
// The timed-play overlay: a clock and a death count kept across the levels of a run.
#include "engine/core/Component.h"

namespace ui {

class TimeCompeticao : public eng::Component {
public:
    static inline eng::Handle<TimeCompeticao> instance;

    bool activeTime = false;
    int death = 0;

    void Awake() override;

    void ActiveTime(bool active);
    void DeathPlusPlus();
};

} // namespace ui
