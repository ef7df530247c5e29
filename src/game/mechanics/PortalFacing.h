#pragma once
// Where a portal lets things out: its exit point lies one cell out the way the portal points, and
// its arrow shows that way. A portal tile's direction is the level's to set, so the two follow it
// when the portal wakes.
#include "engine/core/Component.h"

namespace mechanics {

class PortalFacing : public eng::Component {
public:
    eng::Handle<eng::GameObject> exitPoint;
    eng::Handle<eng::GameObject> arrow;

    void Awake() override;
};

} // namespace mechanics
