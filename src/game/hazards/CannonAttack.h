#pragma once
// A cannon on the board: fires saws from a pool of copies straight along one board axis, one firing
// cycle at a time. It is armed again only when one of its saws breaks, so a saw that shuttles
// between it and a reflector for ever, or one that hit the animal, keeps it silent.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace eng {
class Animator;
class BoxCollider;
} // namespace eng

namespace hazards {

class CannonAttack : public eng::Component {
public:
    enum class Direction : int32_t { north = 0, south = 1, east = 2, weast = 3 };

    Direction direction = Direction::north;
    float fireRate = 0;
    eng::Template sawObject;
    uint8_t numberSaw = 0;
    float speedBomb = 0;
    float hardSpeedBombMutiplie = 1;
    eng::Handle<eng::GameObject> posBegSaw;
    eng::Handle<eng::BoxCollider> myBx;
    std::vector<eng::Handle<eng::GameObject>> sawList;
    eng::Handle<eng::Animator> myAnim;
    bool desabledFireRate = true;

    void Start() override;
    void FixedUpdate() override;

    void DesabledFireRate(bool active) { desabledFireRate = active; }
    void CannonReflectSaw(float time);
    void ActiveAnim(float timeAnim);

private:
    void CreateSaw();
    eng::Seq Fire();
    eng::Seq ReceiveThenShoot(float timeAnim);
    void Play(const char* state);
};

} // namespace hazards
