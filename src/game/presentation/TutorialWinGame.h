#pragma once
// The end of a tutorial, a trigger zone: whatever enters it ends play and covers the screen, and
// a second later the level-choice panel opens. The countdown adds the physics step once a frame.
#include "engine/core/Component.h"

namespace eng {
class Animator;
}

namespace presentation {

class TutorialWinGame : public eng::Component {
public:
    static constexpr float PanelDelay = 1;

    eng::Handle<eng::Animator> animNextFases;
    eng::Handle<eng::GameObject> choseFase;
    bool activeNextFase = false;
    float stopWatchFasesTime = 0;

    void OnTriggerEnter(eng::Collider& other) override;
    void Update() override;
};

} // namespace presentation
