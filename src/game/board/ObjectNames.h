#pragma once
// The names of the scene objects that board code looks up or compares.
namespace board {

struct ObjectName {
    static constexpr const char* World = "World";                          // the board is built under it
    static constexpr const char* Player = "Player";                        // the animal
    static constexpr const char* DirectionalLight = "Directional Light";   // the scene's light
    static constexpr const char* WinParticles = "PS_Win";                  // the win effect, may be absent
    static constexpr const char* CoinHolder = "Koins";                     // a tile's holder of its coin
    static constexpr const char* RotatingBlock = "BlocoQueRoda";           // a wall the animal rides on
};

} // namespace board
