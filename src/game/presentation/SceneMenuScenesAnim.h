#pragma once
// The menu's hand-over to the level: 2 s after ActiveNextScene (the play button's animation) the
// scene the menu chose starts loading in the background, its progress filling the loading bar; the
// new scene takes over once the bar has shown the load complete.
#include "engine/core/Component.h"
#include "engine/core/Seq.h"

namespace eng {
class UiImage;
}

namespace presentation {

class SceneMenuScenesAnim : public eng::Component {
public:
    static constexpr float LoadDelay = 2.0f;
    // A background load holds here until it may replace the scene.
    static constexpr float ReadyProgress = 0.9f;

    eng::Handle<eng::UiImage> progressBar; // a filled image, when the scene has one

    void ActiveNextScene();

private:
    eng::Seq LoadChosenScene();
    void ShowProgress(float progress);
};

} // namespace presentation
