#pragma once
// A flock of birds on the board: it flies up when the animal comes to rest in its zone, once a
// visit; the animal leaving the zone lets it settle for the next.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace mechanics {

class BirdEvents : public eng::Component {
public:
    bool blCollisionPlayer = true;
    eng::Handle<eng::Animator> myAnimator;

    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};

} // namespace mechanics
