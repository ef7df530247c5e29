#pragma once
// A block that glues the animal to one of its sides and carries it (the sticky box). The animal
// lives below the mechanics, so it knows such a block only by this face: it plays the block's
// "touch" when it is glued on and "bind" when it lets go.
#include <string>

#include "engine/core/Component.h"

namespace board {

class StickyCarrier : public eng::Component {
public:
    virtual void ActiveAnimCol(const std::string& nameAnim) = 0;
    // Has the animal glued on and is taking it to its next stop.
    virtual bool Carrying() const { return false; }
};

} // namespace board
