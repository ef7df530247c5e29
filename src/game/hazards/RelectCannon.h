#pragma once
// A saw reflector: a solid block named "ReflectCannon" that swallows a cannon's saw and, as the saw
// comes out reversed, shows itself sending it back.
#include "engine/core/Component.h"

namespace eng {
class Animator;
class BoxCollider;
} // namespace eng

namespace hazards {

class RelectCannon : public eng::Component {
public:
    eng::Handle<eng::BoxCollider> myBx;
    eng::Handle<eng::Animator> myAnim;

    void Start() override;

    eng::Seq ActiveColision(float time);
    void ActiveColisionMetod(float time) { StartCoroutine(ActiveColision(time)); }

private:
    void Play(const char* state);
};

} // namespace hazards
