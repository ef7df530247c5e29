#include "game/board/SwipeReader.h"

#include <glm/geometric.hpp>

#include "game/board/MoveCodes.h"

namespace board {

namespace {

constexpr float AxisTolerance = 0.9f; // cos of about 25.8 degrees
constexpr float ShortestStep = 1e-5f;
// The dead zone is given for a frame of 1/50 s.
constexpr float DeadZoneFrameRate = 50;

struct ScreenAxis {
    int moveCode;
    eng::Vec2 axis;
};
// Screen x grows to the right and y upwards. A unit direction lies within the cone of one axis at
// most; they are tried in this order.
constexpr ScreenAxis ScreenAxes[] = {
    {MoveCode::Right, {1, 0}}, {MoveCode::Left, {-1, 0}}, {MoveCode::Up, {0, 1}}, {MoveCode::Down, {0, -1}}};

} // namespace

bool SwipeReader::TrackFinger(const std::vector<eng::Touch>& touches) {
    if (!swipeFingerId) {
        if (touches.empty()) return false;
        swipeFingerId = touches.front().fingerId;
        previousTouchPosition = {0, 0};
        currentTouchPosition = touches.front().position;
        isSwiping = true;
        return false;
    }
    const eng::Touch* tracked = nullptr;
    for (const eng::Touch& touch : touches)
        if (touch.fingerId == *swipeFingerId) {
            tracked = &touch;
            break;
        }
    if (!tracked) {
        isSwiping = false;
        swipeFingerId.reset();
        return false;
    }
    if (!isSwiping) return false;
    if (tracked->phase == eng::TouchPhase::Ended) {
        isSwiping = false;
        swipeFingerId.reset();
        currentTouchPosition = previousTouchPosition = {0, 0};
        return false;
    }
    if (tracked->phase != eng::TouchPhase::Moved) return false;
    previousTouchPosition = currentTouchPosition;
    currentTouchPosition = tracked->position;
    return true;
}

SwipeReader::Step SwipeReader::LatestStep() const {
    const eng::Vec2 step = currentTouchPosition - previousTouchPosition;
    const float length = glm::length(step);
    return {length > ShortestStep ? step / length : eng::Vec2(0, 0), length};
}

std::optional<int> SwipeReader::Judge(float frameTime) const {
    const Step step = LatestStep();
    if (step.length < swipeDeadzone * (frameTime * DeadZoneFrameRate)) return std::nullopt;
    return AxisOf(step.direction);
}

int SwipeReader::AxisOf(eng::Vec2 direction) {
    for (const ScreenAxis& screen : ScreenAxes)
        if (glm::dot(direction, screen.axis) >= AxisTolerance) return screen.moveCode;
    return MoveCode::None;
}

} // namespace board
