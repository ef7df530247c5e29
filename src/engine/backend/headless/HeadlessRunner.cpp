#include "engine/backend/headless/HeadlessRunner.h"

#include <algorithm>

namespace eng {

namespace {
Vec2 StepOf(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::Up: return {0, HeadlessRunner::SwipeStep};
    case SwipeDirection::Down: return {0, -HeadlessRunner::SwipeStep};
    case SwipeDirection::Left: return {-HeadlessRunner::SwipeStep, 0};
    case SwipeDirection::Right: return {HeadlessRunner::SwipeStep, 0};
    }
    return {0, 0};
}
} // namespace

// The content folder is process-wide: it is set for the runner's engine and restored after it.
// Input is process-wide too, and a run starts with none, whatever ran before.
HeadlessRunner::HeadlessRunner(const std::filesystem::path& contentDir) : previousContentDir_(Assets::ContentDir()) {
    Assets::SetContentDir(contentDir);
    Input::Clear();
    engine_.scenes().Configure(contentDir);
}

HeadlessRunner::~HeadlessRunner() { Assets::SetContentDir(previousContentDir_); }

std::optional<std::string> HeadlessRunner::LoadScene(const std::string& name) { return engine_.scenes().LoadNow(name); }

void HeadlessRunner::Queue(FrameInput frame) { script_.push_back(std::move(frame)); }

void HeadlessRunner::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
    Touch touch;
    touch.fingerId = fingerId;
    touch.phase = phase;
    touch.position = position;
    Queue({{touch}, {}});
}

void HeadlessRunner::QueueKey(Key key) { Queue({{}, {key}}); }

void HeadlessRunner::Swipe(SwipeDirection direction, int fingerId) {
    const Vec2 start = Input::screenSize() * 0.5f;
    const Vec2 end = start + StepOf(direction);
    QueueTouch(fingerId, TouchPhase::Began, start);
    QueueTouch(fingerId, TouchPhase::Moved, end);
    QueueTouch(fingerId, TouchPhase::Ended, end);
}

void HeadlessRunner::Feed(FrameInput frame) {
    for (Touch& touch : frame.touches) {
        auto before = std::find_if(lastTouches_.begin(), lastTouches_.end(),
                                   [&](const Touch& t) { return t.fingerId == touch.fingerId; });
        const bool continues = before != lastTouches_.end() && touch.phase != TouchPhase::Began;
        touch.deltaPosition = continues ? touch.position - before->position : Vec2(0, 0);
    }
    lastTouches_ = frame.touches;
    Input::SetFrame(std::move(frame.touches), std::move(frame.keysDown));
}

void HeadlessRunner::RunFrame() {
    FrameInput next;
    if (!script_.empty()) {
        next = std::move(script_.front());
        script_.pop_front();
    }
    Feed(std::move(next));
    engine_.Frame(frameTime_);
}

void HeadlessRunner::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        RunFrame();
        if (predicate()) return true;
    }
    return false;
}

} // namespace eng
