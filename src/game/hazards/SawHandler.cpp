#include "game/hazards/SawHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/hazards/SawBehaviour.h"

namespace hazards {

MUD_COMPONENT(SawHandler) {
    t.Op("ChangeNextPosition", &SawHandler::ChangeNextPosition).Op("SetActive", &SawHandler::SetActive);
}

void SawHandler::Start() {
    eng::Transform* saw = transform().GetChild(0);
    mySaw = saw ? saw->gameObject().GetComponent<SawBehaviour>() : nullptr;
    positionsList.clear();
    if (saw) positionsList.push_back(saw->position());
    for (int i = 1; i < transform().childCount(); ++i) positionsList.push_back(transform().GetChild(i)->position());
    ChangeNextPosition();
}

// A loop of the saw's start alone has no marker to go to: the saw stays where it stands rather
// than reading past the end of its loop.
void SawHandler::ChangeNextPosition() {
    SawBehaviour* saw = mySaw.Get();
    if (!saw || positionsList.empty()) return;
    if (nextPositionIndex >= static_cast<int>(positionsList.size())) nextPositionIndex = 0;
    saw->SetNextPos(positionsList[static_cast<size_t>(nextPositionIndex)]);
    nextPositionIndex = nextPositionIndex + 1 == static_cast<int>(positionsList.size()) ? 0 : nextPositionIndex + 1;
}

void SawHandler::SetActive(bool value) {
    if (SawBehaviour* saw = mySaw.Get()) saw->SetActive(value);
}

} // namespace hazards
