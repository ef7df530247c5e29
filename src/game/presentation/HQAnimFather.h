#pragma once
// The intro comic: panels shown one after another by the "next" control, ended by the last press
// or by a skip control. The end covers the screen, takes the comic away, starts the tutorial and
// lets the level play, which the comic held paused.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Seq.h"

namespace eng {
class Animator;
}

namespace presentation {

class TutorialPlayer;

class HQAnimFather : public eng::Component {
public:
    static inline eng::Handle<HQAnimFather> instance;
    static constexpr int LastPanel = 6;
    static constexpr float EndDelay = 0.5f;

    std::vector<eng::Handle<eng::Animator>> anims;
    eng::Handle<eng::Animator> animLoadScene;
    eng::Handle<eng::GameObject> buttonEnabled;
    eng::Handle<eng::GameObject> hQDesabled;
    eng::Handle<eng::GameObject> buttonSkipEnabled;
    eng::Handle<eng::GameObject> button2SkipEnabled;
    eng::Handle<TutorialPlayer> tutorialPlayer;
    int valorAnim = 0;

    void Start() override;

    void ButtonNextAnim();
    void EndAnim();

private:
    eng::Seq CloseComic();
    void PlayOnPanel(int index, const char* state);
};

} // namespace presentation
