/*
 * Reads the direction of the Portal on the same object once, on waking, and sets the local
 * position of the exit point and the local yaw of the arrow from it. Without a Portal both stay as
 * placed.
 */
#include "game/mechanics/PortalFacing.h"

#include "engine/core/TypeRegistry.h"
#include "game/mechanics/Portal.h"

namespace mechanics {

MUD_COMPONENT(PortalFacing) { t.Field("exitPoint", &PortalFacing::exitPoint).Field("arrow", &PortalFacing::arrow); }

namespace {

struct Facing {
    eng::Vec3 step;
    float yaw; // of something that points along +Z unturned
};

Facing FacingOf(Portal::Direction direction) {
    switch (direction) {
    case Portal::Direction::down: return {{0, 0, -1}, 180};
    case Portal::Direction::right: return {{1, 0, 0}, 90};
    case Portal::Direction::left: return {{-1, 0, 0}, -90};
    case Portal::Direction::up: break;
    }
    // Up shares this return with any value outside the enum, so a step is always one cell long.
    return {{0, 0, 1}, 0};
}

} // namespace

void PortalFacing::Awake() {
    const Portal* portal = GetComponent<Portal>();
    if (!portal) return;
    const Facing facing = FacingOf(portal->direction);
    if (exitPoint) exitPoint->transform().SetLocalPosition(facing.step);
    if (arrow) arrow->transform().SetLocalEulerAngles({0, facing.yaw, 0});
}

} // namespace mechanics
