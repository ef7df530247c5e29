#include "game/mechanics/WaypointRoute.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace mechanics {

MUD_COMPONENT(WaypointRoute) { t.Field("waypoints", &WaypointRoute::waypoints); }

void WaypointRoute::Awake() {
    for (const eng::Handle<eng::GameObject>& waypoint : waypoints) {
        const eng::GameObject* cell = waypoint.Get();
        if (!cell) continue;
        eng::GameObject& marker = eng::Engine::Get().CreateObject("Waypoint", &transform());
        marker.transform().SetPosition(cell->transform().position());
    }
}

} // namespace mechanics
