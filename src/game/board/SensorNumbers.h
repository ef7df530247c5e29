#pragma once
// The numbers of the animal's four side sensors (PlayerControl.TriggerChild, TriggerPlayer.childNumber):
// the side each one watches. They differ from the move codes (MoveCodes.h).
namespace board {

struct SensorNumber {
    static constexpr int Right = 1;
    static constexpr int Left = 2;
    static constexpr int Up = 3;
    static constexpr int Down = 4;
};

} // namespace board
