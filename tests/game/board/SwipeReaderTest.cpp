// Reading swipes from the touch list, without an animal or physics.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/FrameDriver.h"
#include "game/board/MoveCodes.h"
#include "game/board/SwipeReader.h"

namespace test {
namespace {

using board::MoveCode;
using board::SwipeReader;
using eng::TouchPhase;

constexpr float FrameTime = 0.02f; // the dead zone's own frame length: 0.5 pixels stays 0.5

eng::Touch At(int finger, TouchPhase phase, eng::Vec2 position) {
    eng::Touch touch;
    touch.fingerId = finger;
    touch.phase = phase;
    touch.position = position;
    return touch;
}

// What the reader makes of each frame: nothing (no step, or one inside the dead zone), or the move
// code of the step (MoveCode::None for a step off every axis).
std::vector<std::optional<int>> Read(SwipeReader& reader, const std::vector<std::vector<eng::Touch>>& frames,
                                     float frameTime = FrameTime) {
    std::vector<std::optional<int>> read;
    for (const std::vector<eng::Touch>& touches : frames)
        read.push_back(reader.TrackFinger(touches) ? reader.Judge(frameTime) : std::nullopt);
    return read;
}

// One step of length pixels at degrees from screen +x, judged at the dead zone's own frame length.
std::optional<int> StepAt(float length, float degrees, float deadzone = 0.5f) {
    SwipeReader reader;
    reader.swipeDeadzone = deadzone;
    const float radians = degrees * 3.14159265f / 180.0f;
    const eng::Vec2 from{100, 100};
    const eng::Vec2 to = from + length * eng::Vec2(std::cos(radians), std::sin(radians));
    return Read(reader, {{At(1, TouchPhase::Began, from)}, {At(1, TouchPhase::Moved, from)},
                         {At(1, TouchPhase::Moved, to)}})
        .back();
}

constexpr std::nullopt_t Nothing = std::nullopt;

TEST(SwipeReader, AStepFollowsAnAxisWithinAboutTwentyFiveAndAHalfDegrees) {
    // The cone's edge is the arc cosine of 0.9, 25.84 degrees.
    struct Case {
        float degrees;
        int move;
    } cases[] = {
        {0, MoveCode::Right},    {25.8f, MoveCode::Right}, {25.9f, MoveCode::None}, {-25.8f, MoveCode::Right},
        {-25.9f, MoveCode::None}, {64.1f, MoveCode::None},  {64.2f, MoveCode::Up},   {90, MoveCode::Up},
        {115.8f, MoveCode::Up},  {115.9f, MoveCode::None},  {154.2f, MoveCode::Left}, {180, MoveCode::Left},
        {205.8f, MoveCode::Left}, {244.1f, MoveCode::None}, {244.2f, MoveCode::Down}, {270, MoveCode::Down},
        {295.8f, MoveCode::Down}, {45, MoveCode::None},     {135, MoveCode::None},   {315, MoveCode::None},
    };
    for (const Case& c : cases) EXPECT_EQ(StepAt(10, c.degrees), c.move) << c.degrees << " degrees";
}

TEST(SwipeReader, AStepShorterThanTheDeadZoneForItsFrameReadsAsNothing) {
    struct Case {
        float deadzone, frameTime, length;
        std::optional<int> read;
    } cases[] = {
        {0.5f, 0.02f, 0.5f, MoveCode::Right}, // exactly the dead zone passes
        {0.5f, 0.02f, 0.49f, Nothing},
        {0.5f, 0.04f, 0.99f, Nothing},         // a longer frame asks for a longer step
        {0.5f, 0.04f, 1.0f, MoveCode::Right},
        {2.0f, 0.002f, 0.21f, MoveCode::Right}, // a short frame, a larger dead zone
        {2.0f, 0.002f, 0.19f, Nothing},
    };
    for (const Case& c : cases) {
        SwipeReader reader;
        reader.swipeDeadzone = c.deadzone;
        const auto read = Read(reader, {{At(1, TouchPhase::Began, {100, 100})}, {At(1, TouchPhase::Moved, {100, 100})},
                                        {At(1, TouchPhase::Moved, {100 + c.length, 100})}},
                               c.frameTime);
        EXPECT_EQ(read.back(), c.read) << "dead zone " << c.deadzone << ", frame " << c.frameTime << ", step " << c.length;
    }
}

TEST(SwipeReader, OnlyTheFirstFingerSteersUntilItLifts) {
    SwipeReader reader;
    const auto read = Read(reader, {
        {At(7, TouchPhase::Began, {100, 100})},
        {At(7, TouchPhase::Moved, {100, 200}), At(8, TouchPhase::Began, {300, 300})},
        {At(7, TouchPhase::Stationary, {100, 200}), At(8, TouchPhase::Moved, {400, 300})},
        {At(7, TouchPhase::Moved, {100, 200}), At(8, TouchPhase::Moved, {500, 300})},
        {At(7, TouchPhase::Ended, {100, 200}), At(8, TouchPhase::Moved, {600, 300})},
    });
    EXPECT_EQ(read, (std::vector<std::optional<int>>{Nothing, MoveCode::Up, Nothing, Nothing, Nothing}))
        << "the second finger steered, or the first one's standing still read as a step";
    EXPECT_FALSE(reader.swipeFingerId);
    EXPECT_FALSE(reader.isSwiping);
    EXPECT_EQ(reader.currentTouchPosition, eng::Vec2(0, 0));
    EXPECT_EQ(reader.previousTouchPosition, eng::Vec2(0, 0));

    // The next frame picks the first touch of the list, whatever its phase, and judges nothing yet.
    EXPECT_EQ(Read(reader, {{At(8, TouchPhase::Moved, {300, 700})}, {At(8, TouchPhase::Moved, {300, 900})}}),
              (std::vector<std::optional<int>>{Nothing, MoveCode::Up}));
    EXPECT_EQ(reader.swipeFingerId, 8);
}

TEST(SwipeReader, AFingerMissingFromTheListEndsTheTracking) {
    SwipeReader reader;
    Read(reader, {{At(3, TouchPhase::Began, {100, 100})}, {At(4, TouchPhase::Moved, {900, 100})}});
    EXPECT_FALSE(reader.swipeFingerId);
    EXPECT_FALSE(reader.isSwiping);
    EXPECT_EQ(reader.currentTouchPosition, eng::Vec2(100, 100)) << "only a lifted finger clears the positions";

    Read(reader, {{}});
    EXPECT_FALSE(reader.swipeFingerId);
    EXPECT_EQ(Read(reader, {{At(4, TouchPhase::Moved, {100, 100})}, {At(4, TouchPhase::Moved, {400, 100})}}),
              (std::vector<std::optional<int>>{Nothing, MoveCode::Right}));
}

TEST(SwipeReader, ABeganStationaryOrCanceledTouchMovesNothing) {
    for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Stationary, TouchPhase::Canceled}) {
        SwipeReader reader;
        EXPECT_EQ(Read(reader, {{At(1, TouchPhase::Began, {100, 100})}, {At(1, phase, {400, 100})}}).back(), Nothing);
        EXPECT_EQ(reader.currentTouchPosition, eng::Vec2(100, 100));
        EXPECT_EQ(reader.swipeFingerId, 1) << "the finger is still tracked";
    }
}

// A key swipe is a finger the window puts down in the middle of the screen, moves one long step and
// lifts: it reads as one swipe that way at every frame time the game runs at.
TEST(SwipeReader, AKeySwipeReadsAsOneSwipeAtAnyFrameTime) {
    const float step = eng::FrameDriver::SwipeStep;
    struct Key {
        eng::Vec2 step;
        int move;
    } keys[] = {{{0, step}, MoveCode::Up}, {{0, -step}, MoveCode::Down}, {{step, 0}, MoveCode::Right},
                {{-step, 0}, MoveCode::Left}};
    for (float frameTime : {0.002f, 1.0f / 240, 1.0f / 60, 0.1f})
        for (const Key& key : keys) {
            SwipeReader reader;
            const eng::Vec2 centre{360, 640};
            const auto read = Read(reader, {{At(0, TouchPhase::Began, centre)}, {At(0, TouchPhase::Moved, centre + key.step)},
                                            {At(0, TouchPhase::Ended, centre + key.step)}, {}},
                                   frameTime);
            EXPECT_EQ(read, (std::vector<std::optional<int>>{Nothing, key.move, Nothing, Nothing}))
                << "frame " << frameTime << ", move " << key.move;
        }
}

} // namespace
} // namespace test
