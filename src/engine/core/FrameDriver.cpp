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

void FrameDriver::Queue(FrameInput frame) { queued_.push_back(std::move(frame)); }

void FrameDriver::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    Touch touch;
    touch.fingerId = fingerId;
    touch.phase = phase;
    touch.position = position;
    Queue({{touch}, {}});
}

void FrameDriver::QueueKey(Key key) { Queue({{}, {key}}); }

void FrameDriver::Swipe(SwipeDirection direction, int fingerId) {
    const Vec2 start = Input::screenSize() * 0.5f;
    const Vec2 end = start + StepOf(direction);
    QueueTouch(fingerId, TouchPhase::Began, start);
    QueueTouch(fingerId, TouchPhase::Moved, end);
    QueueTouch(fingerId, TouchPhase::Ended, end);
}

void FrameDriver::Feed(FrameInput frame) {
    for (Touch& touch : frame.touches) {
        auto before = std::find_if(lastTouches_.begin(), lastTouches_.end(),
                                   [&](const Touch& t) { return t.fingerId == touch.fingerId; });
        const bool continues = before != lastTouches_.end() && touch.phase != TouchPhase::Began;
        touch.deltaPosition = continues ? touch.position - before->position : Vec2(0, 0);
    }
    lastTouches_ = frame.touches;
    Input::SetFrame(std::move(frame.touches), std::move(frame.keysDown));
}

void FrameDriver::RunFrame(float seconds) {
    FrameInput next;
    if (!queued_.empty()) {
        next = std::move(queued_.front());
        queued_.pop_front();
    }
    Feed(std::move(next));
    engine_.Frame(seconds);
}

} // namespace eng
