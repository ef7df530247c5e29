#pragma once
// Where board code finds the parts of an object among its children, by position, as the level base
// and the tile templates lay them out.
namespace board {

// The animal.
struct AnimalChild {
    static constexpr int Persona = 0;     // the visual object, turned to face the move
    static constexpr int TrailHolder = 1; // holds the trail line
};

// The animal's visual object.
struct PersonaChild {
    static constexpr int Mesh = 0;       // the skin's mesh and renderer
    static constexpr int BackHolder = 2; // holds the back effect, with the trail particles
    static constexpr int FireTrail = 5;  // shown while the buff is on
};

// An effect holder's own effect: the trail particles in the back holder, the line in the trail holder.
struct HolderChild {
    static constexpr int Effect = 0;
};

// A tile of the board: its first child is what lies on it (on a coin tile, the coin holder).
struct TileChild {
    static constexpr int First = 0;
};

// A coin holder's coin.
struct CoinHolderChild {
    static constexpr int Coin = 0;
};

// A mud square's look, whose material shows it painted.
struct MudChild {
    static constexpr int Look = 0;
};

} // namespace board
