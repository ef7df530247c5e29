#pragma once
// Game controllers through SDL's controller API. Controllers present at the start and those
// plugged in later are opened, and closed when unplugged. Their events become what the keyboard
// would ask for: the d-pad and a flick of the left stick a direction (a flick counts once: the
// stick must come back inside the dead zone before it counts again), the south button a press,
// the east button back, start a pause and the back (select) button a step to the next control. Rumble pulses every open controller.
#include <cstdint>
#include <map>
#include <optional>

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class SdlControllers {
public:
    enum class Action { Up, Down, Left, Right, Press, Back, Pause, Next };
    // How far the stick must go (of its full travel) to count, and how near the middle it must
    // come back to count again.
    static constexpr float FlickReach = 0.6f;
    static constexpr float DeadZone = 0.3f;

    SdlControllers() = default;
    ~SdlControllers();
    SdlControllers(const SdlControllers&) = delete;
    SdlControllers& operator=(const SdlControllers&) = delete;

    // Starts SDL's controller support and opens the controllers already plugged in.
    void Start();
    // What a controller event asks for; plugging and unplugging open and close controllers.
    std::optional<Action> Handle(const SDL_Event& event);
    // A pulse of the given length on every open controller; nothing when none is.
    void Rumble(int64_t milliseconds);
    size_t openCount() const { return open_.size(); }

private:
    struct Stick {
        float x = 0, y = 0;
        bool armed = true;
    };
    void Open(int deviceIndex);
    void Close(int instanceId);
    std::optional<Action> MoveStick(int instanceId, int axis, int16_t value);

    std::map<int, _SDL_GameController*> open_; // by joystick instance id
    std::map<int, Stick> sticks_;
    bool started_ = false;
};

} // namespace eng
