#pragma once
// The animal's move codes (PlayerControl.lastMovePlayer and lastCallMyRB): the direction of its last
// slide or launch. The side sensors number the sides differently (SensorNumbers.h).
namespace board {

struct MoveCode {
    static constexpr int None = 0; // no move yet
    static constexpr int Up = 1;   // +Z
    static constexpr int Down = 2; // -Z
    static constexpr int Right = 3; // +X
    static constexpr int Left = 4;  // -X
};

} // namespace board
