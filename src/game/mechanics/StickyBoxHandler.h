#pragma once
// The road of a sticky box: a closed loop of waypoints, the box's start first and then the places of
// the handler's markers (its children after the box), and which of them the box heads for next.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mechanics {

class StickyBoxBehaviour;

class StickyBoxHandler : public eng::Component {
public:
    eng::Handle<StickyBoxBehaviour> myStickyBox;
    int nextPositionIndex = 1;
    std::vector<eng::Vec3> positionsList;

    void Start() override;

    void ResetPositions();
    void IndexPlus(int quantity);
    void IndexMinus(int quantity);
    void ChangeNextPosition();
    void RetreatOnePosition();

private:
    void HandOutNext();
};

} // namespace mechanics
