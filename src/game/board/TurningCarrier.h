#pragma once
// A block that takes the animal in and turns with it (the rotating cube). The animal knows such a
// block only by this face: leaving one, it stands upright on the board again.
#include "engine/core/Component.h"

namespace board {

class TurningCarrier : public eng::Component {
public:
    // Holds the animal and has not yet turned it and given it back to the player.
    virtual bool Turning() const { return false; }
};

} // namespace board
