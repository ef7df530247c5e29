#pragma once
// A path saw: runs round its handler's loop without rest, and kills by its tag what it touches.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
}

namespace hazards {

class SawHandler;

class SawBehaviour : public eng::Component {
public:
    eng::Handle<SawHandler> myHandler;
    eng::Handle<eng::Animator> myAnimator;
    eng::Vec3 nextPosition{0, 0, 0};
    bool active = false;
    float speed = 0;
    float hardSpeedMutiplie = 1;

    void Start() override;
    void Update() override;

    void SetNextPos(const eng::Vec3& position) { nextPosition = position; }
    void SetActive(bool value);
};

} // namespace hazards
