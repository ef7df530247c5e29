#pragma once
// A breakable gate. Closed, it stops the animal like a wall; while the animal carries the buff the
// gate opens its two side triggers, and touching either of them breaks it for good and uses the
// buff up. Child 0 is the closed gate, children 1 and 2 the side triggers. Drawn across a corridor
// along x, it turns a quarter when it wakes between walls on its two x sides, to close a corridor
// along z instead.
#include "engine/core/Component.h"

namespace eng {
class Animator;
class BoxCollider;
} // namespace eng
namespace board {
class PlayerControl;
}

namespace mechanics {

class BlockCountChild;

class BlockCount : public eng::Component {
public:
    eng::Handle<board::PlayerControl> player;
    eng::Handle<eng::BoxCollider> bxA, bxB;
    eng::Handle<BlockCountChild> blockA, blockB;
    eng::Handle<eng::BoxCollider> otherBoxCollider;
    eng::Handle<eng::Animator> myAnim;
    eng::Handle<eng::BoxCollider> bxCol;
    bool blockMetod = true;
    bool blockUpdate = false;

    void Start() override;
    void Update() override;

    void CollisionBlock(bool blockA);
    void DeathBlock();
    void ActiveBoxCollider();

private:
    void FaceCorridor();
    bool WallBeside(const eng::Vec3& step) const;
    void SideTrigger(int child, eng::Handle<eng::BoxCollider>& box, eng::Handle<BlockCountChild>& side);
};

} // namespace mechanics
