#pragma once
// A portal on the board: takes the animal (or a hunter) in and, a short timed sequence later, sends
// it out of its partner, launched the way the partner points. The pairing is one-way: each portal
// names only where what enters it comes out; a two-way pair is two portals naming each other.
#include "engine/core/Component.h"

namespace eng {
class Animator;
class BoxCollider;
} // namespace eng
namespace board {
class PlayerControl;
}

namespace mechanics {

class Portal : public eng::Component {
public:
    enum class Direction { up = 0, down = 1, right = 2, left = 3 };

    Direction direction = Direction::up;
    float timeRessurgePlayer = 0;
    eng::Handle<Portal> broPortal;
    eng::Handle<eng::GameObject> trBroPortal;
    eng::Handle<eng::BoxCollider> myBx;
    eng::Handle<eng::Animator> myAnim;
    float terceTimeRessurgePlayer = 0;
    eng::Handle<board::PlayerControl> player;

    void Awake() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

    eng::Seq DesabledBx(eng::Handle<eng::GameObject> animal);
    eng::Seq TpHunter(eng::Handle<eng::GameObject> hunter);
    void TPNextPortal(eng::GameObject* animal);

private:
    bool Paired() const { return broPortal && trBroPortal; }
    void AnimalEntry(eng::GameObject& animal);
    void HunterEntry(eng::GameObject& hunter);
    void OpenExit(bool open);
    void PlayOnPartner(const char* state) const;
    void Launch(board::PlayerControl& animal) const;
};

} // namespace mechanics
