#pragma once
// What follows the animal's trail of stops (the hunter pack). The animal tells it of every stop and of
// its first wall stop; the follower lives above the board, so the board knows it only by this face.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace board {

class TrailFollower : public eng::Component {
public:
    // The follower of this scene: the first one started claims it; absent once it is destroyed.
    static inline eng::Handle<TrailFollower> current;

    virtual void AddPosBoresList(const eng::Vec3& nextPos) = 0;
    virtual void ActiveAllBoris() = 0;
};

} // namespace board
