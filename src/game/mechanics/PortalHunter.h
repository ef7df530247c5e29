#pragma once
// What a portal asks of a hunter it takes in: the hunters live above the mechanics, so a portal knows
// them only by this face.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mechanics {

class PortalHunter : public eng::Component {
public:
    // Drops the hunter's first path point when it lies on the portal's cell.
    virtual void RemovePosPortal(const eng::Vec3& position) = 0;
    // Moves the hunter on to its next path point.
    virtual void SwitchPublicListPos() = 0;
};

} // namespace mechanics
