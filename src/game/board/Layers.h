#pragma once
// The physics layers that code puts objects on; the level content's collision matrix says which
// layers meet.
namespace board {

struct Layer {
    static constexpr int Player = 9; // the animal
};

} // namespace board
