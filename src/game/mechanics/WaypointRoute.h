#pragma once
// Where a piece that travels a loop goes (a sticky box, a path saw), as a level's drawing gives it:
// the cells of its waypoints after its start, in order. On waking it puts one marker on each of
// them below its handler, which reads the loop from its markers.
#include <vector>

#include "engine/core/Component.h"

namespace mechanics {

class WaypointRoute : public eng::Component {
public:
    std::vector<eng::Handle<eng::GameObject>> waypoints;

    void Awake() override;
};

} // namespace mechanics
