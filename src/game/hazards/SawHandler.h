#pragma once
// The loop of a path saw: its own start, then the places of the handler's markers (its children
// after the saw), handed to the saw one after another and round again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace hazards {

class SawBehaviour;

class SawHandler : public eng::Component {
public:
    eng::Handle<SawBehaviour> mySaw;
    int nextPositionIndex = 1;
    std::vector<eng::Vec3> positionsList;

    void Start() override;

    void ChangeNextPosition();
    void SetActive(bool value);
};

} // namespace hazards
