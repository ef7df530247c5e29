#pragma once
// A sticky box: a solid block that travels its handler's loop of waypoints, resting at each one.
// The animal that slides head-on into one of its sticky faces is glued there and carried along. The
// box never pushes the animal: it backs off to the waypoint it came from when the free animal stands
// in its way, or when the glued one would be squeezed against a wall.
#include <string>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "game/board/StickyCarrier.h"

namespace eng {
class Animator;
}
namespace board {
class PlayerControl;
}

namespace mechanics {

class StickyBoxHandler;

class StickyBoxBehaviour : public board::StickyCarrier {
public:
    float playerDistance = 0;
    float speed = 0;
    float idleTime = 0;
    bool xPlus = false, xMinus = false, zPlus = false, zMinus = false;
    eng::LayerMask playerLayer;
    eng::LayerMask wallsLayer;
    bool active = true;
    eng::Vec3 nextPosition{0, 0, 0};
    bool goingToCollide = false;
    bool playerIsAttached = false;
    bool canMove = false;
    float stopwatch = 0;
    eng::Handle<StickyBoxHandler> _handler;
    eng::Transform* _transform = nullptr;
    eng::Handle<board::PlayerControl> player;
    eng::Handle<eng::Animator> myAnim;

    void MakeRiderRoom();
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    void SetNextPos(const eng::Vec3& position) { nextPosition = position; }
    void Retreat();
    void StabilizeBoxPosition();
    void ActiveAnimCol(const std::string& nameAnim) override;

    // Whether the face on this side of the box (a unit axis) is sticky.
    bool IsSticky(const eng::Vec3& side) const;
    bool Carrying() const override;

private:
    board::PlayerControl* GluedAnimal() const;
    void SafetyRelease();
    void LookAhead();
    void Travel();
    bool LineHits(const eng::Vec3& to, eng::LayerMask layers, bool wallOnly) const;
    void Halt();

    // The animal glued on last has not yet been brought to a stop.
    bool rideUnderWay = false;
};

} // namespace mechanics
