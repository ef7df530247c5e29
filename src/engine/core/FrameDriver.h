#pragma once
// Drives the engine a frame at a time, for the window and the headless runner alike: each frame
// takes the next queued input (touches and keys), fills in how far each finger moved since the
// frame before, hands it to Input and advances the engine by the frame's time. Frames with
// nothing queued have no touch and no key.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace eng {

class FrameDriver {
public:
    // The frame time of scripted runs.
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;
    // How far a swipe's finger travels in its one moving frame.
    static constexpr float SwipeStep = 200.0f;

    // The content folder is process-wide: it is set for the driver's engine and restored after it.
    explicit FrameDriver(const std::filesystem::path& contentDir = Assets::ContentDir());
    ~FrameDriver();
    FrameDriver(const FrameDriver&) = delete;
    FrameDriver& operator=(const FrameDriver&) = delete;

    Engine& engine() { return engine_; }
    // Builds a scene at once; returns the content error, if any.
    [[nodiscard]] std::optional<std::string> LoadScene(const std::string& name);

    // Each call appends frames after those already queued.
    void Queue(const FrameInput& frame);
    void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
    void QueueKey(Key key);
    // One finger over three frames: down at the centre of the screen, one step of SwipeStep
    // pixels, lifted.
    void Swipe(SwipeDirection direction, int fingerId = 0);
    size_t queuedFrames() const { return queuedCount_; }

    void RunFrame(float seconds);

private:
    // The next free place at the back of the queue, emptied, with the room it had before.
    FrameInput& QueueBack();
    void Feed(FrameInput& frame);

    std::filesystem::path previousContentDir_;
    Engine engine_;
    // The queue is a ring whose places keep their lists' room, so that queuing and playing input
    // does not allocate once the ring has grown to the longest script queued at once.
    std::vector<FrameInput> queued_;
    size_t queuedFirst_ = 0, queuedCount_ = 0;
    FrameInput current_;
    std::vector<Touch> lastTouches_;
};

} // namespace eng
