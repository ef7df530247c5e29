#pragma once
// A waterfall: a strip of water with a hay bale shuttling along x between two ends. The animal that
// enters the water dies, unless it is inside the bale's zone at that moment; after a death the bale
// parks at an end. Children 1 and 2 mark the ends of the run unless the level names other objects
// for them (the cells where a drawn run ends); child 3 is the bale.
#include "engine/core/Component.h"

namespace board {
class PlayerControl;
}

namespace mechanics {

class MecanicWatherFall : public eng::Component {
public:
    float speed = 0;
    bool blPosA = false, blPosB = false;
    bool activeDeath = false;
    bool deathPlayer = false;
    eng::Handle<board::PlayerControl> myPlayer;
    eng::Handle<eng::GameObject> posA, posB;
    eng::Handle<eng::GameObject> hayPos;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void ActiveDeathBool(bool active) { activeDeath = active; }

private:
    void Travel();
    void Retreat();
    void MoveBaleTowards(float x);
    float BaleX() const;
    float EndX(const eng::Handle<eng::GameObject>& end) const;

    // The animal entered the water in the last physics step: whether the bale holds it is known
    // once every message of that step is in, whatever order they came in.
    bool enteredWater = false;
};

} // namespace mechanics
