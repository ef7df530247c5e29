#pragma once
// The developer overlay: the physics rate and the newest messages with the time each came and the
// time since the one before, on screen only when the scene switches it on. The HUD is its holder:
// these fields are the HUD's own, by the same names.
//
// Its layout: child 1 of the overlay carries the rate text, children 2 onward are the message rows,
// and children 2, 3 and 4 of a row carry its message, time and difference texts.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace eng {
class Text;
}

namespace ui {

class DeveloperOverlay {
public:
    // One row of the message list.
    struct DebugMessage {
        eng::Handle<eng::Text> messageText;
        eng::Handle<eng::Text> messageTimeText;
        eng::Handle<eng::Text> messageTimeDifferenceText;
        float messageTime = 0;
        float messageTimeDifference = 0;
    };
    // A change of the overlay's texts, to be made on the main thread.
    using TextChange = std::function<void(DeveloperOverlay&)>;

    bool debugScreenEnabled = false;
    eng::Handle<eng::GameObject> debugScreenGameObject;
    std::vector<DebugMessage> debugMessages;
    float debugTimer = 0;
    eng::Handle<eng::Text> fpsCountText;

    // Finds the rate text and the rows, and shows the overlay.
    void SetUpDebugScreen();
    // The physics rate, not the drawing rate.
    void ShowPhysicsRate();
    void StepDebugTimer(float step);
    // The new message takes the top row and the others move down one: their times change now, their
    // texts through the change returned. With the overlay off the message goes to the log instead,
    // and there is no change.
    TextChange AddDebugMessage(const std::string& message);

private:
    void ShiftDebugRows(const std::string& message, float now, float difference);
};

} // namespace ui
