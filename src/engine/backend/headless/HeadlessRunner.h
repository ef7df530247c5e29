#pragma once
// Drives an engine without a screen, for tests, tools and the simulator: a fixed frame time and a
// script of touches and keys, one entry per frame. The same script always gives the same run,
// since nothing here reads the wall clock.
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"

namespace eng {

enum class SwipeDirection { Up, Down, Left, Right };

// What the fingers and keys do in one frame. Positions are in pixels, y up; each touch's
// deltaPosition is filled in from the same finger's position in the frame before.
struct FrameInput {
    std::vector<Touch> touches;
    std::vector<Key> keysDown;
};

class HeadlessRunner {
public:
    static constexpr float DefaultFrameTime = 1.0f / 60.0f;
    // How far a swipe's finger travels in its one moving frame.
    static constexpr float SwipeStep = 200.0f;

    explicit HeadlessRunner(const std::filesystem::path& contentDir = Assets::ContentDir());
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    Engine& engine() { return engine_; }
    // Builds a scene at once; returns the content error, if any.
    std::optional<std::string> LoadScene(const std::string& name);

    float frameTime() const { return frameTime_; }
    void SetFrameTime(float seconds) { frameTime_ = seconds; }

    // The script: each call appends frames after those already queued. A frame with nothing
    // queued has no touch and no key.
    void Queue(FrameInput frame);
    void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
    void QueueKey(Key key);
    // One finger: down at the centre of the screen, one step of SwipeStep pixels, lifted.
    void Swipe(SwipeDirection direction, int fingerId = 0);
    size_t queuedFrames() const { return script_.size(); }

    void RunFrame();
    void RunFrames(int count);
    // Runs frames until the predicate holds after one of them; false if it never did.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

private:
    void Feed(FrameInput frame);

    std::filesystem::path previousContentDir_;
    Engine engine_;
    float frameTime_ = DefaultFrameTime;
    std::deque<FrameInput> script_;
    std::vector<Touch> lastTouches_;
};

} // namespace eng
