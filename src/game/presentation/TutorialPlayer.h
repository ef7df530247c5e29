#pragma once
// The intro level's hints, on the animal: once the comic has started it, the first hint gives way
// to the second when the animal first leaves its starting row, and the whole display goes when the
// animal first leaves its starting column.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Animator;
}

namespace presentation {

class TutorialPlayer : public eng::Component {
public:
    static constexpr float StartRow = 1;

    eng::Handle<eng::GameObject> uiTutorial;
    eng::Handle<eng::Animator> anTutorial;
    eng::Vec2 myPosition{0, 0};
    eng::Handle<eng::GameObject> desabledLoad;
    bool blActiveTutorial = false;
    bool blActiveTutorialOne = true;
    bool desabledTutorial = true;

    void Start() override;
    void Update() override;

    void ActiveTutorial();
};

} // namespace presentation
