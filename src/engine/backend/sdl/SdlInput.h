#pragma once
// The window's events as the game hears them. The mouse and touch-screen fingers are pointers: a
// press over an interface element belongs to the interface until it is released; any other press
// becomes a touch (the mouse is finger 0, screen fingers 1 and up). The arrow keys and W A S D ask
// for a swipe, unless an input field is being typed into; F1 to F4, F7, F8, Escape (the phone's back
// key) and the other keys the game knows arrive as key-down; F11 asks for fullscreen.
#include <deque>
#include <map>
#include <optional>
#include <vector>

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
    std::optional<SwipeDirection> TakeSwipe();
    // The touches and keys of the frame that starts now.
    FrameInput NextFrame();

    static std::optional<Key> KeyOf(int keycode);
    static std::optional<SwipeDirection> SwipeOf(int keycode);

private:
    void KeyDown(int keycode, bool repeat);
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
    bool typing_ = false;
    bool away_ = false, awayChanged_ = false;
};

} // namespace eng
