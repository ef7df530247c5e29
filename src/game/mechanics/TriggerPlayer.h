#pragma once
// A side sensor of the animal: tells it whether a wall stands right next to it on one side, so that
// swipes towards that side are refused.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Collider;
}

namespace board {
class PlayerControl;
}

namespace mechanics {

class TriggerPlayer : public eng::Component {
public:
    eng::Handle<board::PlayerControl> player;
    int childNumber = 0;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerStay(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    void MakeWallRoom();

private:
    static constexpr size_t WallRoom = 4;

    void ReportIfWall(eng::Collider& other);
    bool StillTouchingWall();

    // The walls this sensor touches now. One step can bring a wall in and take another collider
    // out (a teleport does), in either order; the side is free only once the last wall has left.
    std::vector<eng::Handle<eng::Collider>> walls;
};

} // namespace mechanics
