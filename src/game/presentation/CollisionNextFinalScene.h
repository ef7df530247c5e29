#pragma once
// A trigger zone of the last level: whatever enters it sends the game to the finale.
#include "engine/core/Component.h"

namespace presentation {

class CollisionNextFinalScene : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

} // namespace presentation
