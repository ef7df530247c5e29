#pragma once
// The look of a sticky box's faces: each sticky face shows its glue, the others stay bare.
#include "engine/core/Component.h"

namespace mechanics {

class StickyFaces : public eng::Component {
public:
    eng::Handle<eng::GameObject> xPlusFace, xMinusFace, zPlusFace, zMinusFace;

    void Start() override;
};

} // namespace mechanics
