#pragma once
// Lets an animation event play a little sound through the level's sound manager.
#include <memory>

#include "engine/core/Component.h"

namespace eng {
struct AudioClipData;
}

namespace audio {

class MicroAnimSound : public eng::Component {
public:
    void Activesfx(std::shared_ptr<eng::AudioClipData> acSfx);
};

} // namespace audio
