#pragma once
// The finale's way back: its loading overlay opens the scene, and the return control opens the
// level screen's levels up to the number set on it, covers the screen and goes to the menu.
#include "engine/core/Component.h"
#include "engine/core/Seq.h"

namespace eng {
class Animator;
}

namespace presentation {

class ManagerEndGameScene : public eng::Component {
public:
    static constexpr const char* MenuReturnScene = "MenuLoadScene";
    static constexpr float ReturnDelay = 1.5f;

    eng::Handle<eng::GameObject> goLoadAnim;
    eng::Handle<eng::Animator> loadAnim;

    void Awake() override;

    // The counter is stored before the wait, so leaving the game meanwhile keeps it.
    void ValorLevelPersistReturn(int persistLevel);

private:
    eng::Seq ReturnWhenDue();
};

} // namespace presentation
