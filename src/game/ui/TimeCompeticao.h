#pragma once
// The timed-play overlay: a clock of minutes and seconds and a death count, kept across the
// scenes of a run and never reset while the game runs. It exists only where a scene places it; the
// first one outlives its scene, and a copy that a later scene brings removes itself.
//
// The clock counts physics steps, one per drawn frame, not real time, and a minute turns over on
// the first frame its seconds pass 59.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Seq.h"

namespace eng {
class Text;
}

namespace ui {

class TimeCompeticao : public eng::Component {
public:
    static constexpr float StartDelay = 3;
    static constexpr float SecondsInAMinute = 59;
    static constexpr const char* DeathLabel = "Death: ";

    static inline eng::Handle<TimeCompeticao> instance;

    bool activeTime = false;
    float seconds = 0;
    float minute = 0;
    int death = 0;
    eng::Handle<eng::Text> txTime;
    eng::Handle<eng::Text> txDeath;

    void Awake() override;
    void Update() override;

    void ActiveTime(bool active);
    void DeathPlusPlus();

private:
    eng::Seq StartClockAfter(float delay);
    void ShowTime();
    void ShowDeath();
};

} // namespace ui
