#pragma once
// The buff item: gone as soon as the animal touches it (the animal takes the buff itself).
#include "engine/core/Component.h"

namespace board {

class Collectables : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

} // namespace board
