#pragma once
// The hay bale's zone: while the animal is inside it, the water does not kill.
#include "engine/core/Component.h"

namespace mechanics {

class MecanicWatherFall;

class MecanicWatherFallChild : public eng::Component {
public:
    eng::Handle<MecanicWatherFall> myMecanics;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

} // namespace mechanics
