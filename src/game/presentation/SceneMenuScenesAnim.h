#pragma once
// The menu's hand-over to the level: 2 s after ActiveNextScene (the play button's animation) the
// scene the menu chose starts loading in the background.
#include "engine/core/Component.h"
#include "engine/core/Seq.h"

namespace presentation {

class SceneMenuScenesAnim : public eng::Component {
public:
    static constexpr float LoadDelay = 2.0f;

    void ActiveNextScene();

private:
    eng::Seq LoadChosenScene();
};

} // namespace presentation
