/*
 * Turns queued input into one Input frame per engine step. The queuing calls and Swipe all write
 * through QueueBack into a ring; RunFrame takes the oldest entry, has Feed work out finger
 * movement and publish it, and only then steps the engine, so the step already sees that input.
 * The constructor replaces the process-wide content folder and the destructor puts the former one
 * back, so drivers whose lifetimes overlap must end in reverse order of creation.
 */
#include "engine/core/FrameDriver.h"

#include <algorithm>

namespace eng {

namespace {
Vec2 StepOf(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::Up: return {0, FrameDriver::SwipeStep};
    case SwipeDirection::Down: return {0, -FrameDriver::SwipeStep};
    case SwipeDirection::Left: return {-FrameDriver::SwipeStep, 0};
    case SwipeDirection::Right: return {FrameDriver::SwipeStep, 0};
    }
    return {0, 0};
}
} // namespace

// Input is process-wide too, and a run starts with none, whatever ran before.
FrameDriver::FrameDriver(const std::filesystem::path& contentDir) : previousContentDir_(Assets::ContentDir()) {
    Assets::SetContentDir(contentDir);
    Input::Clear();
    try {
        engine_.scenes().Configure(contentDir);
    } catch (...) { // no destructor runs to put the folder back
        Assets::SetContentDir(previousContentDir_);
        throw;
    }
}

FrameDriver::~FrameDriver() { Assets::SetContentDir(previousContentDir_); }

std::optional<std::string> FrameDriver::LoadScene(const std::string& name) { return engine_.scenes().LoadNow(name); }

FrameInput& FrameDriver::QueueBack() {
    if (queuedCount_ == queued_.size()) {
        // Full: unroll the ring into a larger one, oldest first.
        std::rotate(queued_.begin(), queued_.begin() + static_cast<long>(queuedFirst_), queued_.end());
        // With the oldest frame at place 0, the places added below follow the newest one. A full
        // ring of 4 starting at place 2 is reordered from 2, 3, 0, 1 to 0 to 3, and the next frame
        // goes to place 4.
        queuedFirst_ = 0;
        queued_.resize(std::max<size_t>(4, queued_.size() * 2));
    }
    FrameInput& back = queued_[(queuedFirst_ + queuedCount_++) % queued_.size()];
    back.touches.clear();
    back.keysDown.clear();
    return back;
}

void FrameDriver::Queue(const FrameInput& frame) {
    FrameInput& back = QueueBack();
    back.touches.assign(frame.touches.begin(), frame.touches.end());
    back.keysDown.assign(frame.keysDown.begin(), frame.keysDown.end());
}

// Each call makes a frame of its own, so two fingers touching in the same frame need one Queue
// call holding both.
void FrameDriver::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    Touch touch;
    touch.fingerId = fingerId;
    touch.phase = phase;
    touch.position = position;
    QueueBack().touches.push_back(touch);
}

void FrameDriver::QueueKey(Key key) { QueueBack().keysDown.push_back(key); }

void FrameDriver::Swipe(SwipeDirection direction, int fingerId) {
    const Vec2 start = Input::screenSize() * 0.5f;
    const Vec2 end = start + StepOf(direction);
    QueueTouch(fingerId, TouchPhase::Began, start);
    QueueTouch(fingerId, TouchPhase::Moved, end);
    QueueTouch(fingerId, TouchPhase::Ended, end);
}

void FrameDriver::Feed(FrameInput& frame) {
    for (Touch& touch : frame.touches) {
        auto before = std::find_if(lastTouches_.begin(), lastTouches_.end(),
                                   [&](const Touch& t) { return t.fingerId == touch.fingerId; });
        // A finger that has just begun, or was missing from the frame before, has no earlier
        // position to measure from and gets zero. The three frames of an upward swipe give y
        // movements of 0, 200 and 0.
        const bool continues = before != lastTouches_.end() && touch.phase != TouchPhase::Began;
        touch.deltaPosition = continues ? touch.position - before->position : Vec2(0, 0);
    }
    lastTouches_.assign(frame.touches.begin(), frame.touches.end());
    Input::SetFrame(frame.touches, frame.keysDown);
}

void FrameDriver::RunFrame(float seconds) {
    current_.touches.clear();
    current_.keysDown.clear();
    if (queuedCount_ > 0) {
        // Swapping leaves the cleared lists of current_ in the ring place, so both keep their room
        // and no touch is copied.
        std::swap(current_, queued_[queuedFirst_]);
        queuedFirst_ = (queuedFirst_ + 1) % queued_.size();
        --queuedCount_;
    }
    Feed(current_);
    engine_.Frame(seconds);
}

} // namespace eng
