#include "game/mechanics/WaypointRoute.h"

#include "engine/core/Engine.h"
#include "engine/core/LoadContext.h"
#include "engine/core/TypeRegistry.h"

namespace mechanics {

namespace {

// A sticky box or a path saw with no waypoint to go to would never go anywhere.
void CheckWaypoints(const WaypointRoute& route, eng::LoadContext& ctx) {
    if (route.waypoints.empty()) ctx.FailAt("waypoints", "a piece that travels a loop needs at least one waypoint");
}

} // namespace

MUD_COMPONENT(WaypointRoute) { t.Field("waypoints", &WaypointRoute::waypoints).Checked(CheckWaypoints); }

void WaypointRoute::Awake() {
    for (const eng::Handle<eng::GameObject>& waypoint : waypoints) {
        const eng::GameObject* cell = waypoint.Get();
        if (!cell) continue;
        eng::GameObject& marker = eng::Engine::Get().CreateObject("Waypoint", &transform());
        marker.transform().SetPosition(cell->transform().position());
    }
}

} // namespace mechanics
