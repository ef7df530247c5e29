#pragma once
// Turns pointer events (mouse buttons, fingers on a touch screen) into the engine's touches, one
// frame at a time. Every press is seen as Began and every release as Ended, each in a frame of its
// own, however quickly they follow each other; a held finger that did not move is Stationary.
#include <vector>

#include "engine/core/Input.h"

namespace eng {

class TouchTracker {
public:
    // Positions in pixels, y up. A press of a finger already down is ignored.
    void Press(int fingerId, Vec2 position);
    void Move(int fingerId, Vec2 position);
    void Release(int fingerId, Vec2 position);
    // The finger is gone without a release (the window lost the pointer).
    void Cancel(int fingerId);
    void CancelAll();

    bool IsDown(int fingerId) const;
    std::vector<Touch> NextFrame();

private:
    enum class End { None, Released, Canceled };
    struct Finger {
        int id;
        Vec2 position;
        Vec2 reported;
        bool reportedBegan = false;
        End end = End::None;
    };
    Finger* Find(int fingerId);
    const Finger* Find(int fingerId) const;

    std::vector<Finger> fingers_;
};

} // namespace eng
