#pragma once
// The finale's animation events: the animal's cheer and the victory jingle, through the level's
// sound manager.
#include "engine/core/Component.h"

namespace audio {

class ActiveSfxFinalScene : public eng::Component {
public:
    void ActiveSFXUhou();
    // The jingle is heard a second after the call, as after a level's win.
    void ActiveSfxVictory();
};

} // namespace audio
