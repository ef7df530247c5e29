#pragma once
// Shows a piece's hard-mode look (a red glow on a saw, a hot band on a cannon) when the level starts
// in hard mode, so that a player sees at a glance that the hazards are faster.
#include "engine/core/Component.h"

namespace hazards {

class HardLook : public eng::Component {
public:
    eng::Handle<eng::GameObject> hardLook;

    void Start() override;
};

} // namespace hazards
