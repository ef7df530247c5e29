#pragma once
// The level's light follows the time of day of its sub-level: morning, afternoon, night. Applied
// once at start, or every frame with realTime (so that a preset can be tuned while playing).
#include <memory>

#include "engine/core/Component.h"

namespace eng {
class Light;
}

namespace presentation {

struct TimeTransistorSO;

class TimeTransition : public eng::Component {
public:
    bool realTime = false;
    eng::Handle<eng::Light> myLight;
    std::shared_ptr<TimeTransistorSO> myTimeTransistion;
    std::shared_ptr<TimeTransistorSO> morning;
    std::shared_ptr<TimeTransistorSO> timeAfternoon;
    std::shared_ptr<TimeTransistorSO> night;

    void Start() override;
    void Update() override;

private:
    void ApplyPreset();
};

} // namespace presentation
