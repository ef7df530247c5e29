#pragma once
// Drives an engine without a screen, for tests, tools and the simulator: the frame driver on a
// fixed frame time, its queued input played as a script, one entry per frame. The same script
// always gives the same run, since nothing here reads the wall clock.
#include <filesystem>
#include <functional>

#include "engine/core/FrameDriver.h"

namespace eng {

class HeadlessRunner : public FrameDriver {
public:
    explicit HeadlessRunner(const std::filesystem::path& contentDir = Assets::ContentDir()) : FrameDriver(contentDir) {}

    float frameTime() const { return frameTime_; }
    void SetFrameTime(float seconds) { frameTime_ = seconds; }

    void RunFrame() { FrameDriver::RunFrame(frameTime_); }
    void RunFrames(int count);
    // Runs frames until the predicate holds after one of them; false if it never did.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

private:
    float frameTime_ = DefaultFrameTime;
};

} // namespace eng
