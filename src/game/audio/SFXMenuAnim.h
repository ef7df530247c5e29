#pragma once
// Sounds of the menu's and the panels' animations. Each copy says whether its little sounds go
// through the level's sound manager (getSoundManagerMenu set) or the menu's own sources.
#include <memory>

#include "engine/core/Component.h"

namespace eng {
struct AudioClipData;
}

namespace audio {

class SFXMenuAnim : public eng::Component {
public:
    using Clip = std::shared_ptr<eng::AudioClipData>;

    bool getSoundManagerMenu = false;

    void ActiveSFX(Clip sfx);
    void ActiveSFXClound(Clip sfx);
    void ActiveSFXButtonsWin(float volume);
};

} // namespace audio
