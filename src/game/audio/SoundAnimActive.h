#pragma once
// Lets a panel's animation events play the level's screen sounds: a screen passing, a panel
// rising or sinking, the shop rising.
#include "engine/core/Component.h"

namespace audio {

class SoundAnimActive : public eng::Component {
public:
    void ActiveSoundPassScreen();
    void ActiveSoundScreenRiseUp();
    void ActiveSoundScreenRiseDown();
    void ActiveSoundScreenRiseShop();
};

} // namespace audio
