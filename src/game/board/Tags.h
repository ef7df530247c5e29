#pragma once
// The tags that tell the animal's contacts apart, with what each means to it. (The level audio's
// object carries a tag of its own, which its manager names.)
namespace board {

struct Tag {
    static constexpr const char* Player = "Player";         // the animal
    static constexpr const char* Wall = "Wall";             // stops it; a moving block so tagged paints mud
    static constexpr const char* Damage = "Damage";         // kills it
    static constexpr const char* Hunter = "Hunter";         // kills it
    static constexpr const char* ET = "ET";                 // a shooter enemy: the animal bounces back
    static constexpr const char* Portal = "Portal";         // the animal stops and the portal takes over
    static constexpr const char* Win = "Win";               // a trigger that wins a history level
    static constexpr const char* Colectable = "Colectable"; // the buff that lets the animal break gates
};

} // namespace board
