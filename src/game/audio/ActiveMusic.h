#pragma once
// Starts one source as the scene set it up, whatever the sound switches say: for sounds that
// belong to a scene's own staging rather than to the player's settings.
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
}

namespace audio {

class ActiveMusic : public eng::Component {
public:
    eng::Handle<eng::AudioSource> myAs;

    void ActiveSound();
};

} // namespace audio
