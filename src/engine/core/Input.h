#pragma once
// Touch and key input for the current frame, fed by the frame driver from what a backend gives it
// (the window's events, or the headless runner's script). Positions are in pixels with y growing
// upwards.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
};

// Pause: the keyboard's pause key or a controller's start button.
enum class Key { None, Up, Down, Left, Right, W, A, S, D, Escape, Enter, Space, Backspace, Pause, F1, F2, F3, F4, F7, F8, F11 };

// A swipe as keys and scripts ask for it: up the screen is +Z on the board, right is +X.
enum class SwipeDirection { Up, Down, Left, Right };
// The letters scripts write swipes with: U, D, L, R.
std::optional<SwipeDirection> SwipeOfLetter(char letter);

// What the fingers and keys do in one frame. Each touch's deltaPosition is filled in by the
// frame driver from the same finger's position in the frame before.
struct FrameInput {
    std::vector<Touch> touches;
    std::vector<Key> keysDown;
};

class Input {
public:
    static int touchCount() { return static_cast<int>(touches_.size()); }
    static const Touch& GetTouch(int index) { return touches_[static_cast<size_t>(index)]; }
    static const std::vector<Touch>& touches() { return touches_; }
    static bool GetKeyDown(Key key);

    // Backends: what this frame holds (copied into lists that keep their room).
    static void SetFrame(const std::vector<Touch>& touches, const std::vector<Key>& keysDown);
    static void Clear();
    static Vec2 screenSize() { return screen_; }
    static void SetScreenSize(Vec2 size) { screen_ = size; }

private:
    static inline std::vector<Touch> touches_;
    static inline std::vector<Key> keys_;
    static inline Vec2 screen_{720, 1280};
};

} // namespace eng
