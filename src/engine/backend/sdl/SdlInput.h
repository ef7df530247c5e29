#pragma once
// The window's events as the game hears them. The mouse and touch-screen fingers are pointers: a
// press over an interface element belongs to the interface until it is released; any other press
// becomes a touch (the mouse is finger 0, screen fingers 1 and up). The arrow keys and W A S D ask
// for a swipe, unless an input field is being typed into; F1 to F4, F7, F8, Escape (the phone's back
// key) and the other keys the game knows arrive as key-down; F11 asks for fullscreen, F12 for a
// screenshot. Away from play (no level in play, or a panel over the middle of the screen) the
// arrows move the interface's keyboard focus instead; Tab (Shift+Tab back) moves it anywhere, play
// too, and Enter presses the focused control. Escape presses the screen's way back (a control
// marked goesBack) where it has one in reach. Game controllers do the same with the d-pad and the
// left stick, the south button (Enter), the east button (Escape), start (the pause key) and back
// (Tab).
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/backend/sdl/SdlControllers.h"
#include "engine/backend/sdl/TouchTracker.h"
#include "engine/core/Input.h"

union SDL_Event;

namespace eng {

class SdlInput {
public:
    static constexpr int MouseFinger = 0;

    // Reads every waiting event. With pointers off (a scripted run) the mouse and fingers are
    // ignored; quitting and the window keys still work.
    void Poll(bool pointers);
    void Handle(const SDL_Event& event, bool pointers);
    // The window's size in points (mouse positions) and in pixels (drawing, touches).
    void SetSpace(Vec2 windowPoints, Vec2 drawablePixels);

    bool quitRequested() const { return quit_; }
    // Whether the window is in the background (no focus, or minimised), and whether that changed
    // since the last call.
    bool away() const { return away_; }
    bool TakeAwayChange();
    bool TakeFullscreenToggle();
    bool TakeScreenshotRequest();
    // Whether a level is being played (arrows swipe); by default one always is.
    void SetLevelInPlay(std::function<bool()> levelInPlay) { levelInPlay_ = std::move(levelInPlay); }
    SdlControllers& controllers() { return controllers_; }
    std::optional<SwipeDirection> TakeSwipe();
    // The touches and keys of the frame that starts now.
    FrameInput NextFrame();

    static std::optional<Key> KeyOf(int keycode);
    static std::optional<SwipeDirection> SwipeOf(int keycode);

private:
    void KeyDown(int keycode, bool repeat, bool shift);
    void ControllerAction(SdlControllers::Action action);
    // An arrow, a d-pad press or a flick: a swipe in play, else a move of the focus.
    void Direction(SwipeDirection direction);
    // Enter or the south button: presses the focused control while the focus shows, else the key.
    void Confirm();
    // Escape or the east button: the screen's back button, else the key.
    void GoBack();
    bool Navigating() const;
    void WindowEvent(int what);
    void SetAway(bool away);
    void PointerDown(int pointer, Vec2 position);
    void PointerMove(int pointer, Vec2 position);
    void PointerUp(int pointer, Vec2 position);
    int FingerOf(long long sdlFinger);
    Vec2 MousePosition(int x, int y) const;
    Vec2 FingerPosition(float x, float y) const;
    void FollowTextFocus();

    TouchTracker touches_;
    std::vector<Key> keys_;
    std::deque<SwipeDirection> swipes_;
    std::map<long long, int> fingers_;
    std::optional<int> interfacePointer_; // the pointer the interface holds
    Vec2 windowPoints_{1, 1}, drawablePixels_{1, 1};
    bool quit_ = false;
    bool toggleFullscreen_ = false;
    bool screenshot_ = false;
    std::function<bool()> levelInPlay_ = [] { return true; };
    SdlControllers controllers_;
    bool typing_ = false;
    bool away_ = false, awayChanged_ = false;
};

} // namespace eng
