/*
 * Fills an on-screen list of recent messages, newest on top, with a physics rate above it. A
 * message is handled in two stages: AddDebugMessage updates the stored times at once and returns a
 * function, and that function later moves the texts through ShiftDebugRows. SetUpDebugScreen must
 * run first, since without rows a message is dropped while the overlay is on.
 */
#include "game/ui/DeveloperOverlay.h"

#include "engine/core/Time.h"
#include "engine/device/Log.h"
#include "engine/ui/Text.h"
#include "game/ui/HudFormat.h"
#include "game/ui/HudParts.h"

namespace ui {

namespace {

constexpr int RateChild = 1;
// This index counts children of the overlay, while those on the next line count children of one
// row.
constexpr int FirstRowChild = 2;
constexpr int MessageChild = 2, TimeChild = 3, DifferenceChild = 4;

} // namespace

void DeveloperOverlay::SetUpDebugScreen() {
    eng::GameObject* screen = debugScreenGameObject.Get();
    if (!screen) return;
    const eng::Transform& overlay = screen->transform();
    fpsCountText = TextOf(Child(&overlay, RateChild));
    // Cleared so that a second setup does not list the rows twice.
    debugMessages.clear();
    for (int row = FirstRowChild; row < overlay.childCount(); ++row) {
        const eng::Transform* texts = overlay.GetChild(row);
        debugMessages.push_back({TextOf(Child(texts, MessageChild)), TextOf(Child(texts, TimeChild)),
                                 TextOf(Child(texts, DifferenceChild)), 0, 0});
    }
    screen->SetActive(true);
}

void DeveloperOverlay::ShowPhysicsRate() {
    // A fixed step of 0.02 s shows as "50 fps"; the cast drops any fraction.
    if (debugScreenEnabled)
        SetText(fpsCountText, std::to_string(static_cast<int>(1.0f / eng::Time::fixedDeltaTime())) + " fps");
}

void DeveloperOverlay::StepDebugTimer(float step) {
    if (debugScreenEnabled) debugTimer += step;
}

DeveloperOverlay::TextChange DeveloperOverlay::AddDebugMessage(const std::string& message) {
    if (!debugScreenEnabled) {
        eng::Log::Debug(message);
        return {};
    }
    if (debugMessages.empty()) return {};
    const float now = debugTimer;
    // Taken before the rows shift, while the front still holds the previous message's time: with
    // messages at 3 s and 5 s the difference is 2. The first message is measured from 0.
    const float difference = now - debugMessages.front().messageTime;
    // Runs from the bottom up, so each row is read before it is overwritten.
    for (size_t row = debugMessages.size() - 1; row > 0; --row) {
        debugMessages[row].messageTime = debugMessages[row - 1].messageTime;
        debugMessages[row].messageTimeDifference = debugMessages[row - 1].messageTimeDifference;
    }
    debugMessages.front().messageTime = now;
    debugMessages.front().messageTimeDifference = difference;
    // The values are captured by copy, because another message may have changed the front row
    // before this function runs.
    return [message, now, difference](DeveloperOverlay& overlay) { overlay.ShiftDebugRows(message, now, difference); };
}

// Run in order from the job queue, so that two messages of one frame shift in the order they came.
void DeveloperOverlay::ShiftDebugRows(const std::string& message, float now, float difference) {
    auto textOf = [](const eng::Handle<eng::Text>& text) { return text ? text->text : std::string(); };
    // Needs at least one row, since size() - 1 would wrap around on an empty list; AddDebugMessage
    // returns before making a change in that case.
    for (size_t row = debugMessages.size() - 1; row > 0; --row) {
        const DebugMessage& above = debugMessages[row - 1];
        DebugMessage& below = debugMessages[row];
        SetText(below.messageText, textOf(above.messageText));
        SetText(below.messageTimeText, textOf(above.messageTimeText));
        SetText(below.messageTimeDifferenceText, textOf(above.messageTimeDifferenceText));
    }
    DebugMessage& top = debugMessages.front();
    SetText(top.messageText, message);
    SetText(top.messageTimeText, HudFormat::OverlayTime(now));
    if (difference != 0) SetText(top.messageTimeDifferenceText, HudFormat::OverlayDifference(difference));
}

} // namespace ui
