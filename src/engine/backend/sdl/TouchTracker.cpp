/*
 * Keeps a list of fingers that pointer events change at once and that NextFrame turns into
 * touches, one phase per finger and call. A release or cancel only marks the finger; it stays
 * listed until its end has been reported, while a new press of the same id gets an entry of its
 * own.
 */
#include "engine/backend/sdl/TouchTracker.h"

#include <algorithm>

namespace eng {

TouchTracker::Finger* TouchTracker::Find(int fingerId) {
    // Ended fingers are passed over, so events reach the press that is still down, not an earlier
    // one waiting to be reported.
    auto found = std::find_if(fingers_.begin(), fingers_.end(),
                              [&](const Finger& f) { return f.id == fingerId && f.end == End::None; });
    return found == fingers_.end() ? nullptr : &*found;
}

const TouchTracker::Finger* TouchTracker::Find(int fingerId) const {
    return const_cast<TouchTracker*>(this)->Find(fingerId);
}

bool TouchTracker::IsDown(int fingerId) const { return Find(fingerId) != nullptr; }

void TouchTracker::Press(int fingerId, Vec2 position) {
    if (Find(fingerId)) return;
    fingers_.push_back({fingerId, position, position});
}

void TouchTracker::Move(int fingerId, Vec2 position) {
    if (Finger* f = Find(fingerId)) f->position = position;
}

void TouchTracker::Release(int fingerId, Vec2 position) {
    if (Finger* f = Find(fingerId)) {
        f->position = position;
        f->end = End::Released;
    }
}

void TouchTracker::Cancel(int fingerId) {
    if (Finger* f = Find(fingerId)) f->end = End::Canceled;
}

void TouchTracker::CancelAll() {
    for (Finger& f : fingers_)
        if (f.end == End::None) f.end = End::Canceled;
}

std::vector<Touch> TouchTracker::NextFrame() {
    std::vector<Touch> touches;
    std::vector<const Finger*> finished;
    for (Finger& f : fingers_) {
        // A finger lifted and put down again within a frame shows its second touch a frame later.
        bool shown = std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == f.id; });
        // Two quick taps with one id thus take four calls: Began, Ended, Began, Ended.
        if (shown) continue;
        Touch touch;
        touch.fingerId = f.id;
        touch.position = f.position;
        // Began is tested before the end, so a press released between two calls shows as Began now
        // and Ended next time.
        if (!f.reportedBegan) {
            touch.phase = TouchPhase::Began;
            f.reportedBegan = true;
        } else if (f.end != End::None) {
            touch.phase = f.end == End::Released ? TouchPhase::Ended : TouchPhase::Canceled;
            touch.deltaPosition = f.position - f.reported;
            finished.push_back(&f);
        } else {
            touch.phase = f.position == f.reported ? TouchPhase::Stationary : TouchPhase::Moved;
            touch.deltaPosition = f.position - f.reported;
        }
        f.reported = f.position;
        touches.push_back(touch);
    }
    // Removal waits until the loop is over, since finished holds pointers into fingers_.
    std::erase_if(fingers_, [&](const Finger& f) {
        return std::find(finished.begin(), finished.end(), &f) != finished.end();
    });
    return touches;
}

} // namespace eng
