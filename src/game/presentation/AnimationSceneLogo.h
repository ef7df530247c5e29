#pragma once
// The logo scene: it shows the logo for a while, then moves on to the scene at a build index (the
// menu, as a rule).
#include "engine/core/Component.h"
#include "engine/core/Seq.h"

namespace presentation {

class AnimationSceneLogo : public eng::Component {
public:
    float time = 0;
    int nextSceneBuild = 0;

    void Start() override;

private:
    eng::Seq MoveOnWhenDue();
};

} // namespace presentation
