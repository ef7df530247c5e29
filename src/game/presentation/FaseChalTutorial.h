#pragma once
// The game's logo at the start of a level, on the animal: after a visit to the menu the logo stands
// in for the HUD until the animal first moves, when the HUD comes in and the logo plays its exit.
// Without the menu's flag the HUD shows at once and the logo never does.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
}

namespace presentation {

class FaseChalTutorial : public eng::Component {
public:
    static constexpr const char* ExitState = "LogoHudPlay";

    eng::Handle<eng::GameObject> uiTutorial;
    eng::Vec2 myPosition{0, 0};
    eng::Handle<eng::Animator> animLogo;
    bool levelFind = true; // the first move brings in the HUD; false: it hides uiTutorial
    eng::Handle<eng::GameObject> logoHaybolt;

    void Start() override;
    void Update() override;
};

} // namespace presentation
