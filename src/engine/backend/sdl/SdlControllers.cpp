/*
 * Opens and closes game controllers as SDL reports them and turns their events into actions.
 * Handle is the way in: plug events change open_, buttons go through a fixed table, and stick
 * movements go through a small per-controller state that lets one flick count once. Start must
 * have succeeded before SDL sends such events, and the events have to be pumped and passed to
 * Handle by the caller.
 */
#include "engine/backend/sdl/SdlControllers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/device/Log.h"

namespace eng {

namespace {

constexpr Uint16 RumbleStrength = 0xC000;

std::optional<SdlControllers::Action> ActionOfButton(int button) {
    using Action = SdlControllers::Action;
    switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Action::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Action::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Action::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Action::Right;
    case SDL_CONTROLLER_BUTTON_A: return Action::Press;
    case SDL_CONTROLLER_BUTTON_B: return Action::Back;
    case SDL_CONTROLLER_BUTTON_START: return Action::Pause;
    case SDL_CONTROLLER_BUTTON_BACK: return Action::Next;
    default: return std::nullopt;
    }
}

} // namespace

SdlControllers::~SdlControllers() {
    // Controllers are closed while the subsystem that owns them is still running.
    for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlControllers::Start() {
    if (started_) return;
    // A failed start leaves started_ false, so a later call tries again.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("game controllers are not available: ") + SDL_GetError());
        return;
    }
    started_ = true;
    // Those already plugged in arrive as plug-in events too, once the events are read.
}

std::optional<SdlControllers::Action> SdlControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
    // SDL puts a device index in this event but an instance id in the removal below, which is why
    // Open looks the id up itself.
    case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return std::nullopt;
    case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return std::nullopt;
    case SDL_CONTROLLERBUTTONDOWN: return ActionOfButton(event.cbutton.button);
    case SDL_CONTROLLERAXISMOTION: return MoveStick(event.caxis.which, event.caxis.axis, event.caxis.value);
    default: return std::nullopt;
    }
}

void SdlControllers::Open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (open_.count(id)) {
        SDL_GameControllerClose(controller); // told twice: the first of the two stays open
        return;
    }
    open_[id] = controller;
    const char* name = SDL_GameControllerName(controller);
    Log::Info(std::string("game controller: ") + (name ? name : "unnamed"));
}

void SdlControllers::Close(int instanceId) {
    // Dropping the stick's state means a controller seen again starts armed and centred.
    sticks_.erase(instanceId);
    const auto found = open_.find(instanceId);
    if (found == open_.end()) return;
    SDL_GameControllerClose(found->second);
    open_.erase(found);
}

// The stick's larger axis decides the direction; SDL's y grows downwards.
std::optional<SdlControllers::Action> SdlControllers::MoveStick(int instanceId, int axis, int16_t value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return std::nullopt;
    Stick& stick = sticks_[instanceId];
    // SDL's range is -32768 to 32767, so the lowest value would come out just below -1.
    const float share = std::max(-1.0f, static_cast<float>(value) / 32767.0f);
    (axis == SDL_CONTROLLER_AXIS_LEFTX ? stick.x : stick.y) = share;
    const float reach = std::max(std::abs(stick.x), std::abs(stick.y));
    // Both axes must be inside the dead zone to arm again. Pushed right, 20000 gives 0.61 and
    // counts; easing to 0.5 and back to 0.7 gives nothing; only after a reading such as 0.2 does
    // the next push count.
    if (reach < DeadZone) stick.armed = true;
    if (!stick.armed || reach < FlickReach) return std::nullopt;
    stick.armed = false;
    // An exact diagonal counts as horizontal.
    if (std::abs(stick.x) >= std::abs(stick.y)) return stick.x > 0 ? Action::Right : Action::Left;
    return stick.y > 0 ? Action::Down : Action::Up;
}

void SdlControllers::Rumble(int64_t milliseconds) {
    // Clamped before the cast, or a negative length would wrap to a huge unsigned one.
    const Uint32 length = static_cast<Uint32>(std::clamp<int64_t>(milliseconds, 0, 10'000));
    for (const auto& [id, controller] : open_) SDL_GameControllerRumble(controller, RumbleStrength, RumbleStrength, length);
}

} // namespace eng
