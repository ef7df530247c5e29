/*
 * Keeps two pulse lengths and their labels in step. The step operations work out a limited value
 * with Added or Subtracted and hand it to a setter, which stores it and rewrites the label.
 */
#include "game/audio/VibrationTest.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace audio {

MUD_COMPONENT(VibrationTest) {
    t.Field("walkingMsText", &VibrationTest::walkingMsText)
        .Field("fenceDoorMsText", &VibrationTest::fenceDoorMsText)
        .Op("AddToWalkingMiliseconds", &VibrationTest::AddToWalkingMiliseconds)
        .Op("AddToFenceDoorMiliseconds", &VibrationTest::AddToFenceDoorMiliseconds)
        .Op("SubtractToWalkingMiliseconds", &VibrationTest::SubtractToWalkingMiliseconds)
        .Op("SubtractToFenceDoorMiliseconds", &VibrationTest::SubtractToFenceDoorMiliseconds);
}

namespace {

// A label that is not set is skipped; the length has been stored by then.
void Show(const eng::Handle<eng::Text>& label, int64_t value) {
    if (eng::Text* text = label.Get()) text->text = std::to_string(value);
}

} // namespace

void VibrationTest::Awake() {
    if (!instance) instance = this;
}

// Going through the setters fills the labels too. Until this runs both lengths are 0, below
// Shortest.
void VibrationTest::Start() {
    SetWalkingMilisseconds(StartWalking);
    SetFenceDoorMilisseconds(StartFenceDoor);
}

// Stores the value as given: the limits are applied by the step operations, not here.
void VibrationTest::SetWalkingMilisseconds(int64_t value) {
    walkingMilisseconds_ = value;
    Show(walkingMsText, value);
}

void VibrationTest::SetFenceDoorMilisseconds(int64_t value) {
    fenceDoorMilisseconds_ = value;
    Show(fenceDoorMsText, value);
}

// Stops at the top: 995 plus 10 gives 1000. Only that end is checked, so amount should not be
// negative.
int64_t VibrationTest::Added(int64_t value, int amount) { return value + amount >= Longest ? Longest : value + amount; }

// The mirror case: 15 less 10 gives 10, not 5.
int64_t VibrationTest::Subtracted(int64_t value, int amount) {
    return value - amount <= Shortest ? Shortest : value - amount;
}

void VibrationTest::AddToWalkingMiliseconds(int amount) { SetWalkingMilisseconds(Added(walkingMilisseconds_, amount)); }
void VibrationTest::AddToFenceDoorMiliseconds(int amount) {
    SetFenceDoorMilisseconds(Added(fenceDoorMilisseconds_, amount));
}
void VibrationTest::SubtractToWalkingMiliseconds(int amount) {
    SetWalkingMilisseconds(Subtracted(walkingMilisseconds_, amount));
}
void VibrationTest::SubtractToFenceDoorMiliseconds(int amount) {
    SetFenceDoorMilisseconds(Subtracted(fenceDoorMilisseconds_, amount));
}

} // namespace audio
