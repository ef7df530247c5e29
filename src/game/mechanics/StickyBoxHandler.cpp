/*
 * Keeps a box's waypoints and feeds them to it one at a time. Each hand-out gives the box the
 * point at nextPositionIndex and then advances the index, so it normally stands one past the point
 * last given.
 */
#include "game/mechanics/StickyBoxHandler.h"

#include "engine/core/TypeRegistry.h"
#include "game/mechanics/StickyBoxBehaviour.h"

namespace mechanics {

MUD_COMPONENT(StickyBoxHandler) {
    t.Field("nextPositionIndex", &StickyBoxHandler::nextPositionIndex)
        .Op("ResetPositions", &StickyBoxHandler::ResetPositions)
        .Op("ChangeNextPosition", &StickyBoxHandler::ChangeNextPosition)
        .Op("RetreatOnePosition", &StickyBoxHandler::RetreatOnePosition)
        .Op("IndexPlus", &StickyBoxHandler::IndexPlus)
        .Op("IndexMinus", &StickyBoxHandler::IndexMinus);
}

namespace {
constexpr int BoxChild = 0;
}

void StickyBoxHandler::Start() {
    // The box must be the handler's first child.
    if (const eng::Transform* box = transform().GetChild(BoxChild))
        myStickyBox = box->gameObject().GetComponent<StickyBoxBehaviour>();
    ResetPositions();
}

void StickyBoxHandler::ResetPositions() {
    positionsList.clear();
    const auto& children = transform().children();
    // The box's current position becomes the first waypoint, so a reset in mid-journey would move
    // the start of the loop there.
    for (const eng::Transform* child : children) positionsList.push_back(child->position());
}

// An index past the end of the loop (a box without markers has only its start) wraps to the start,
// so such a box simply stays where it is.
void StickyBoxHandler::IndexPlus(int quantity) {
    const int count = static_cast<int>(positionsList.size());
    for (int i = 0; i < quantity; ++i) nextPositionIndex = nextPositionIndex + 1 >= count ? 0 : nextPositionIndex + 1;
}

void StickyBoxHandler::IndexMinus(int quantity) {
    const int count = static_cast<int>(positionsList.size());
    // Stepping back from the start wraps to the end: with four points, index 1 less 2 goes by way
    // of 0 to 3.
    for (int i = 0; i < quantity; ++i) nextPositionIndex = nextPositionIndex <= 0 ? count - 1 : nextPositionIndex - 1;
}

void StickyBoxHandler::ChangeNextPosition() {
    HandOutNext();
    IndexPlus(1);
}

void StickyBoxHandler::RetreatOnePosition() {
    // Two back and one forward make a net step of one back: index 2 hands out point 0 and ends at
    // 1.
    IndexMinus(2);
    HandOutNext();
    IndexPlus(1);
}

void StickyBoxHandler::HandOutNext() {
    if (positionsList.empty()) return;
    // The index can be set from level data, so a value outside the list falls back to the start.
    if (nextPositionIndex < 0 || nextPositionIndex >= static_cast<int>(positionsList.size())) nextPositionIndex = 0;
    if (StickyBoxBehaviour* box = myStickyBox.Get()) box->SetNextPos(positionsList[static_cast<size_t>(nextPositionIndex)]);
}

} // namespace mechanics
