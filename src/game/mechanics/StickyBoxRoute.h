#pragma once
// Where a sticky box goes, as a level's drawing gives it: the cells of its waypoints after its start,
// in order. On waking it puts one marker on each of them below its handler, which reads the loop
// from its markers.
#include <vector>

#include "engine/core/Component.h"

namespace mechanics {

class StickyBoxRoute : public eng::Component {
public:
    std::vector<eng::Handle<eng::GameObject>> waypoints;

    void Awake() override;
};

} // namespace mechanics
